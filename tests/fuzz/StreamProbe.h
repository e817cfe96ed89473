// What the fuzzer does with each input, and a test with each file of the corpus: reads it as every
// shape of save. Refusing it is fine; any other error, or a result that cannot be written and read
// again, is a fault.
#pragma once

#include <stdexcept>

#include "engine/save/Records.h"

namespace fuzz {

enum class Colour : std::int32_t { Red = 3, Green = 400 };

// A field of every type that a record can have.
struct Specimen {
  static constexpr std::string_view kRecordName = "Specimen";
  static void Fields(auto& self, auto&& field) {
    field("flag", self.flag);
    field("small", self.small);
    field("number", self.number);
    field("ticks", self.ticks);
    field("share", self.share);
    field("colour", self.colour);
    field("text", self.text);
    field("boxed", self.boxed);
  }
  bool operator==(const Specimen&) const = default;

  bool flag = false;
  std::int16_t small = 0;
  std::int32_t number = 0;
  std::int64_t ticks = 0;
  float share = 0;
  Colour colour = Colour::Red;
  std::string text;
  std::variant<std::monostate, int, bool, std::string, float, std::int64_t> boxed;
};

using SpecimenList = std::vector<Specimen>;
using SpecimenMap = std::map<Colour, Specimen>;

inline bool SurvivesRewriting(std::string_view bytes, auto read, auto write) {
  std::string written;
  try {
    written = write(read(bytes));
  } catch (const engine::StreamError&) {
    return false;
  }
  if (write(read(written)) != written)
    throw std::logic_error("the content changed on its way through a file");
  return true;
}

// Whether the bytes are a list or a map of specimens.
inline bool ProbeStream(std::string_view bytes) {
  const auto write = [](const auto& content) { return engine::WriteRecords(content); };
  return SurvivesRewriting(bytes, engine::ReadObjectStream, engine::WriteObjectStream) &&
         (SurvivesRewriting(bytes, engine::ReadRecords<SpecimenList>, write) ||
          SurvivesRewriting(bytes, engine::ReadRecords<SpecimenMap>, write));
}

}  // namespace fuzz

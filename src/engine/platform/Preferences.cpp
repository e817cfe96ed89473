#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

#include "engine/base/Checksum.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Written in this order and read in this order, so the first good copy is the newest.
const std::array<std::string, 2> kCopies{"preferences.json", "preferences_copy.json"};
const std::string kDraft = "preferences_new.json";

// With a checksum, since damage that leaves valid JSON must not pass for a value.
std::string Encode(const Preferences::Values& values) {
  Json entries = Json::object();
  for (const auto& [key, value] : values)
    entries[key] = std::visit([](const auto& held) { return Json(held); }, value);
  return Json{{"check", Checksum(entries.dump())}, {"values", entries}}.dump(2) + '\n';
}

std::optional<Preferences::Values> Decode(const std::string& text) {
  const Json file = Json::parse(text, nullptr, false);
  if (!file.is_object() || !file.contains("values") || !file["values"].is_object()) return std::nullopt;
  Preferences::Values values;
  for (const auto& [key, value] : file["values"].items()) {
    if (value.is_number_integer()) values[key] = value.get<int>();
    if (value.is_number_float()) values[key] = value.get<float>();
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return Encode(values) == text ? std::optional(values) : std::nullopt;
}

std::optional<Preferences::Values> ReadCopy(Files& files, const std::string& name,
                                            std::exception_ptr& failure) {
  try {
    return files.Exists(name) ? Decode(files.Read(name)) : std::nullopt;
  } catch (const FileError&) {
    failure = std::current_exception();
    return std::nullopt;
  }
}

void WriteCopy(Files& files, const std::string& name, const Preferences::Values& values) {
  files.Write(kDraft, Encode(values));
  files.Move(kDraft, name);
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
  std::exception_ptr failure;
  const std::array copies{ReadCopy(files, kCopies[0], failure), ReadCopy(files, kCopies[1], failure)};
  if (!copies[0] && !copies[1]) {
    // Taken for absent, a file that only will not open now would cost the player every save.
    if (failure) std::rethrow_exception(failure);
    return;
  }
  values_ = copies[0] ? *copies[0] : *copies[1];
  if (copies[0] == copies[1]) return;

  // Mended at once, or a later damage of the other copy would lose everything.
  try {
    WriteCopy(files, kCopies[copies[0] ? 1 : 0], values_);
  } catch (const FileError& error) {
    LogError(error.what());
  }
}

void Preferences::Set(const std::string& key, Value value) {
  Draft(key, std::move(value));
  Flush();
}

void Preferences::Draft(const std::string& key, Value value) {
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
    throw OutOfRangeError("preference " + KeyText(key) + " must be a finite number");
  }
  values_[key] = std::move(value);
  isUnwritten_ = true;
}

void Preferences::Flush() {
  if (!isUnwritten_ || isFrozen_) return;
  for (const std::string& name : kCopies) WriteCopy(files_, name, values_);
  isUnwritten_ = false;
}

}  // namespace engine

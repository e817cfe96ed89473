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

// What one copy holds: nothing when it is absent, no values when it is damaged.
struct Copy {
  bool isThere = false;
  std::optional<Preferences::Values> values;
};

Copy ReadCopy(Files& files, const std::string& name, std::exception_ptr& failure) {
  try {
    if (!files.Exists(name)) return {};
    return {true, Decode(files.Read(name))};
  } catch (const FileError&) {
    failure = std::current_exception();
    return {true, std::nullopt};
  }
}

// Before any write could replace them. Throws FileError.
void KeepDamagedAside(Files& files, const std::array<Copy, 2>& copies) {
  std::string damaged, kept;
  for (std::size_t i = 0; i < kCopies.size(); ++i) {
    if (!copies[i].isThere) continue;
    files.Move(kCopies[i], DamagedName(kCopies[i]));
    damaged += (damaged.empty() ? "" : " and ") + kCopies[i];
    kept += (kept.empty() ? "" : " and ") + DamagedName(kCopies[i]);
  }
  LogError("The preferences in " + damaged + " are damaged: every setting starts from its default, and " +
           "what was there is kept as " + kept);
}

// Copies kept aside by a run that stopped before it wrote the preferences again. Throws FileError.
bool WereKeptAside(Files& files) {
  std::string kept;
  for (const std::string& name : kCopies) {
    if (files.Exists(DamagedName(name))) kept += (kept.empty() ? "" : " and ") + DamagedName(name);
  }
  if (!kept.empty()) {
    LogWarning("No preferences were written since those kept as " + kept +
               " were found damaged: every setting starts from its default");
  }
  return !kept.empty();
}

void WriteCopy(Files& files, const std::string& name, const Preferences::Values& values) {
  files.Write(kDraft, Encode(values));
  files.Move(kDraft, name);
}

}  // namespace

Preferences::Preferences(Files& files) : files_(files) {
  std::exception_ptr failure;
  const std::array copies{ReadCopy(files, kCopies[0], failure), ReadCopy(files, kCopies[1], failure)};
  const std::optional<Values>& first = copies[0].values;
  const std::optional<Values>& second = copies[1].values;
  if (!first && !second) {
    // Taken for absent, a file that only will not open now would cost the player every save.
    if (failure) std::rethrow_exception(failure);
    wereDamaged_ = copies[0].isThere || copies[1].isThere;
    if (wereDamaged_) {
      KeepDamagedAside(files, copies);
    } else {
      // A first start, unless a run kept damaged copies aside and stopped before it wrote any: the
      // stores' files are still the player's.
      wereDamaged_ = WereKeptAside(files);
    }
    return;
  }
  values_ = first ? *first : *second;
  if (first == second) return;

  // Mended at once, or a later damage of the other copy would lose everything.
  try {
    WriteCopy(files, kCopies[first ? 1 : 0], values_);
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

#include "data/progress/DataMainManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// A prime above every key's code: a change of any one byte of a value changes its check code.
constexpr std::uint64_t kCheckModulus = 65521;

const DataMainSablon* FindRow(DataMainPeremen key) {
  const auto& rows = DataMain::dictionary();
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : &found->second;
}

std::uint32_t Utf16Length(std::string_view utf8) {
  std::uint32_t length = 0;
  for (const unsigned char byte : utf8) {
    const bool startsCharacter = (byte & 0xC0) != 0x80, needsTwoUnits = byte >= 0xF0;
    length += startsCharacter + needsTwoUnits;
  }
  return length;
}

// Never 0, which stands for "no code".
std::int16_t Mix(std::int16_t shifr, std::uint32_t number) {
  const std::uint64_t product = (std::uint64_t{number} + 1) * static_cast<std::uint16_t>(shifr);
  return static_cast<std::int16_t>(product % kCheckModulus + 1);
}

std::int16_t CheckCode(const DataMainSablon& row, const DataMainValue& value) {
  if (row.shifr == 0) return 0;
  if (const auto* number = std::get_if<int>(&value)) return Mix(row.shifr, *number);
  if (const auto* text = std::get_if<std::string>(&value)) return Mix(row.shifr, Utf16Length(*text));
  return 0;
}

// What no set can leave behind: a number outside its key's range, or a fraction that is no number. Only
// damage to the save file makes one, and the rules would take it as it is (a wait without end, say).
bool IsPossible(const DataMainSablon& row, const DataMainValue& value) {
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) return false;
  return !row.isLimit || (row.minValue <= value && value <= row.maxValue);
}

bool IsIntact(const DataMainSablon& row, const StoredValue& stored) {
  return row.Takes(stored.v) && IsPossible(row, stored.v) &&
         (row.shifr == 0 || stored.s == CheckCode(row, stored.v));
}

template <class Number>
Number Sum(Number a, Number b) {
  if constexpr (std::is_integral_v<Number>) {
    using Limits = std::numeric_limits<Number>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
  }
  return a + b;
}

template <class Number>
Number Negated(Number number) {
  using Limits = std::numeric_limits<Number>;
  return number == Limits::lowest() ? Limits::max() : -number;
}

// Calls `action` with a zero of the row's type, if that type is a number.
void IfNumber(const DataMainSablon& row, auto action) {
  switch (row.type) {
    case DataMainType::Int: return action(0);
    case DataMainType::Float: return action(0.f);
    case DataMainType::Long: return action(std::int64_t{0});
    case DataMainType::Bool:
    case DataMainType::String: return;
  }
}

}  // namespace

void DataMainManager::InstallBindings() {
  AbstractService::InstallBindings();
  if (IsSaveVersionCurrent()) {
    BD = Load();
  } else {
    Save();
  }
}

void DataMainManager::OnStart() { MarkSaveVersionCurrent(); }

DataMainValue DataMainManager::GetDataMain(DataMainPeremen key) const {
  const DataMainSablon* row = FindRow(key);
  if (!row) return {};
  const auto stored = BD.find(key);
  return stored != BD.end() && IsIntact(*row, stored->second) ? stored->second.v : row->defaultFist;
}

void DataMainManager::SetDataMain(DataMainPeremen key, DataMainValue value, bool isSave) {
  const DataMainSablon* row = FindRow(key);
  if (!row || !row->Takes(value)) return;
  if (row->isLimit) value = std::clamp(value, row->minValue, row->maxValue);

  const DataMainValue oldValue = GetDataMain(key);
  BD[key] = {value, CheckCode(*row, value)};
  OnChangeDataMain.Notify(key, oldValue, value);
  if (isSave) Save();
}

void DataMainManager::PlusDataMain(DataMainPeremen key, const DataMainValue& plusValue, bool isSave) {
  const DataMainSablon* row = FindRow(key);
  if (!row || !row->Takes(plusValue)) return;
  IfNumber(*row, [&]<class Number>(Number) {
    SetDataMain(key, Sum(Get<Number>(key), Unbox<Number>(plusValue)), isSave);
  });
}

void DataMainManager::MinusDataMain(DataMainPeremen key, const DataMainValue& minusValue, bool isSave) {
  IfNumber(Lookup(DataMain::dictionary(), key),
           [&]<class Number>(Number) { PlusDataMain(key, Negated(Unbox<Number>(minusValue)), isSave); });
}

void DataMainManager::Save() { WriteFiles(BD); }

// Told as a set would tell it, so that what shows a value follows it back.
std::function<void()> DataMainManager::RestoreContent(StoredValues content) {
  std::vector<std::pair<DataMainPeremen, DataMainValue>> before;
  for (const auto& [key, row] : DataMain::dictionary()) before.emplace_back(key, GetDataMain(key));
  BD = std::move(content);
  std::erase_if(before, [this](const auto& value) { return GetDataMain(value.first) == value.second; });
  return [this, changed = std::move(before)] {
    for (const auto& [key, value] : changed) OnChangeDataMain.Notify(key, value, GetDataMain(key));
  };
}

StoredValues DataMainManager::Load() const { return ReadFiles().value_or(StoredValues{}); }

}  // namespace game

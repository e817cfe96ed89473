// The table files, and a place in one of them, so that every fault is reported the same way:
//   tables/cards.json, row 4 (Human_Unit_Soldier), field stat_hp: needs 3 entries
#pragma once

#include <string>

#include "content/tables/Tables.h"

namespace game {

inline constexpr std::string_view kCardsFile = "tables/cards.json";
inline constexpr std::string_view kUnitsFile = "tables/units.json";
inline constexpr std::string_view kBuildingsFile = "tables/buildings.json";
inline constexpr std::string_view kUpgradesFile = "tables/upgrades.json";
inline constexpr std::string_view kFractionsFile = "tables/fractions.json";
inline constexpr std::string_view kLawsFile = "tables/laws.json";
inline constexpr std::string_view kArenasFile = "tables/arenas.json";
inline constexpr std::string_view kChestsFile = "tables/chests.json";
inline constexpr std::string_view kLeaguesFile = "tables/leagues.json";
inline constexpr std::string_view kAvatarsFile = "tables/avatars.json";
inline constexpr std::string_view kNicknamesFile = "nicknames";

class TablePlace {
 public:
  explicit TablePlace(std::string_view file) : text_(file) {}

  // People count rows from 1.
  TablePlace Row(std::size_t index) const { return TablePlace(fmt::format("{}, row {}", text_, index + 1)); }
  TablePlace Field(std::string_view name) const {
    return TablePlace(fmt::format("{}, field {}", text_, name));
  }
  TablePlace Named(const auto& key) const { return TablePlace(fmt::format("{} ({})", text_, key)); }

  [[noreturn]] void Fail(std::string_view fault) const {
    throw TableError(fmt::format("{}: {}", text_, fault));
  }

  void Require(bool condition, std::string_view field, std::string_view fault) const {
    if (!condition) Field(field).Fail(fault);
  }

  // Gives an error of `action` this place, unless it has one.
  auto Blame(auto&& action) const {
    try {
      return action();
    } catch (const TableError&) {
      throw;
    } catch (const Error& error) {
      Fail(error.what());
    }
  }

 private:
  std::string text_;
};

}  // namespace game

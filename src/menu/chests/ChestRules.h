// The chests' times as the player reads them, and the draw of what a chest holds.
#pragma once

#include <array>

#include "data/chests/DataChestMM.h"
#include "data/progress/IDataMainManager.h"
#include "data/savers/CardSaver.h"

namespace game {

// Throws KeyNotFoundError for a place without a record.
ChestPlaceSave& PlaceAt(DataChestMM& chests, int indexPlace);

// "45m", "1h 30m"
std::string UnlockTimeText(int minutes);
// "59s", "1m 05s", "1h 02m 05s"
std::string CountdownText(std::int64_t seconds);

struct ChestRoll {
  static constexpr int kParcels = 3;

  int gems = 0;
  int hammers = 0;
  // Upgrade points, each parcel for another card.
  std::array<int, kParcels> parcels{};
};

ChestRoll RollChest(const ChestTable& chest);

// What a chest gave: its roll, and the card each parcel went to. A parcel that found no card is 0.
struct ChestPrize {
  ChestRoll roll;
  std::array<TypeCard, ChestRoll::kParcels> cards{};
};

// Draws the card that each parcel of a rolled chest goes to: another of the open cards that can be
// upgraded, at random. It changes nothing, so that a booking can draw before its first change.
ChestPrize DrawChest(const ChestRoll& roll, CardSaver& cardSaver);
// Books a drawn chest without saving: the gems and hammers, and each parcel's points on its card.
void GrantChest(const ChestPrize& prize, IDataMainManager& progress, CardSaver& cardSaver);

}  // namespace game

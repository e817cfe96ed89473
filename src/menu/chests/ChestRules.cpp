/*
 * A chest is given out in three steps that build on each other: RollChest draws the amounts from
 * the table row, DrawChest finds a card for each parcel, and GrantChest adds the result to the
 * progress and the cards. The first two work on values of their own, and only the last one changes
 * what the player owns. The other functions look up a place and write times as text.
 */
#include "menu/chests/ChestRules.h"

#include "data/config/ConfigMM.h"
#include "engine/base/Format.h"
#include "framework/utilities/ListExtensions.h"
#include "framework/utilities/Rand.h"

namespace game {

ChestPlaceSave& PlaceAt(DataChestMM& chests, int indexPlace) {
  ChestPlaceSave* place = chests.Get_ChestPlaceSave(indexPlace);
  if (!place) throw KeyNotFoundError("no chest place " + KeyText(indexPlace));
  return *place;
}

std::string UnlockTimeText(int minutes) {
  return minutes < 60 ? Format("{0}m", minutes) : Format("{0}h {1:00}m", minutes / 60, minutes % 60);
}

// Leading units that are zero are dropped, the inner ones are padded: 3725 seconds give "1h 02m
// 05s", 65 give "1m 05s".
std::string CountdownText(std::int64_t seconds) {
  const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60;
  if (hours > 0) return Format("{0}h {1:00}m {2:00}s", hours, minutes, seconds % 60);
  return minutes > 0 ? Format("{0}m {1:00}s", minutes, seconds % 60) : Format("{0}s", seconds);
}

ChestRoll RollChest(const ChestTable& chest) {
  constexpr float kSmallestShare = 0.2f, kLargestShare = 0.4f;
  const auto draw = [](Vec2i range) { return Rand::Int(range.x, range.y); };
  ChestRoll roll{.gems = draw(chest.countGem), .hammers = draw(chest.countGem) * ConfigMM::X_gemToHamer};

  // A draw of 10 makes a total of 30, so the first two parcels are drawn between 6 and 12; with 8
  // and 9 the third gets the remaining 13.
  const int total = ChestRoll::kParcels * draw(chest.countCard);
  const Vec2i share{TruncateToInt(total * kSmallestShare), TruncateToInt(total * kLargestShare)};
  const int first = draw(share), second = draw(share);
  roll.parcels = {first, second, total - first - second};
  // A small total can round a share down to 0, and the remainder can outgrow the table's range.
  // Each parcel is therefore held between 1 and the range's top: with a top of 10, a remainder of
  // 13 becomes 10, and the parcels no longer add up to the total.
  for (int& parcel : roll.parcels) parcel = parcel < 1 ? 1 : std::min(parcel, chest.countCard.y);
  return roll;
}

ChestPrize DrawChest(const ChestRoll& roll, CardSaver& cardSaver) {
  std::vector<const CardSave*> cards;
  for (const CardSave& card : cardSaver.Get_CardSaveS()) {
    if (card.isOpenCard && cardSaver.Get_CardTable(card.typeCard).isCanProkachka) cards.push_back(&card);
  }
  // Taking the first cards of a shuffled list gives each parcel a different card without a check
  // for repeats.
  ListExtensions::Randomizer(cards);
  ChestPrize prize{.roll = roll};
  for (int k = 0; k < ChestRoll::kParcels; ++k) {
    int& parcel = prize.roll.parcels[k];
    // With two suitable cards the third parcel is dropped, not shared out. Its card keeps the
    // default value, which is why GrantChest tests the parcel before it looks up the card.
    if (k >= std::ssize(cards)) parcel = 0;
    if (parcel != 0) prize.cards[k] = cards[k]->typeCard;
  }
  return prize;
}

void GrantChest(const ChestPrize& prize, IDataMainManager& progress, CardSaver& cardSaver) {
  progress.PlusDataMain(DataMainPeremen::Meta_Gem, prize.roll.gems, false);
  progress.PlusDataMain(DataMainPeremen::Meta_hamer, prize.roll.hammers, false);
  for (int k = 0; k < ChestRoll::kParcels; ++k) {
    if (prize.roll.parcels[k] != 0)
      cardSaver.Get_CardSave(prize.cards[k]).upgradePoints += prize.roll.parcels[k];
  }
}

}  // namespace game

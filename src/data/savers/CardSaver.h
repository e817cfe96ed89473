// The cards: a design row for each kind, and the player's collection. The saver is a service of the
// run, and the only one of its family whose records change in play.
#pragma once

#include "data/Kinds.h"
#include "data/savers/NotifyingSaver.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

// The highest level of what stands on a cell, and so the length of a card's per-level lists.
inline constexpr int kCellLevels = 3;

struct CardSave {
  static constexpr std::string_view kRecordName = "CardSave";
  static void Fields(auto& self, auto&& field) {
    field("typeCard", self.typeCard);
    field("lvlCard", self.lvlCard);
    field("upgradePoints", self.upgradePoints);
    field("isOpenCard", self.isOpenCard);
  }

  // The gems that the next level costs.
  int GetPrice_lvlCard() const;

  TypeCard typeCard = TypeCard::not_;
  int lvlCard = 1;
  int upgradePoints = 0;  // gathered toward the next level
  bool isOpenCard = false;
};

struct CardTable {
  TypeCard typeCard = TypeCard::not_;
  CardSave CardSaveBegin;
  TypeFraction typeFraction = TypeFraction::not_;

  // What the card makes: at most one of the three.
  TypeUnit typeUnit = TypeUnit::not_;
  TypeBuild typeBuild = TypeBuild::not_;
  TypeBetter typeBetter = TypeBetter::not_;

  bool isCanProkachka = false;  // it belongs to the collection and can be upgraded
  std::string title;
  std::string description;
  std::string descriptionRU;
  bool isBase = false;
  bool isUnit = false;
  bool isTower = false;
  int priority = 0;  // a side's cells do their jobs from the lowest up
  Template faceTemplate;
  Sprite picture;  // what the face shows

  int stat_plusGold = 0;
  // What each level adds to the one before.
  std::vector<int> stat_countUnit;
  std::vector<float> stat_damage;
  std::vector<float> stat_hp;
  std::vector<float> stat_HitsSecond;
  std::vector<float> stat_CritChance;

  // Hints for the computer opponent.
  bool BOT_isForUnit = false;           // sought when its army is the weaker
  bool BOT_isGood = false;              // sought when it is behind in hearts
  bool BOT_isBoostFriend = false;       // units are put beside it
  bool BOT_isBoostFriendTower = false;  // towers are put beside it
};

struct IOnChangeCard : Observer<IOnChangeCard> {};

class CardSaver
    : public NotifyingSaver<CardSaver, IOnChangeCard, TypeCard, CardSave, CardTable, &CardTable::typeCard,
                            &CardTable::CardSaveBegin, &CardSave::typeCard> {
 public:
  using NotifyingSaver::NotifyingSaver;

  ObserverList<IOnChangeCard>& OnChangeCard = onChange;

  const CardTable& Get_CardTable(TypeCard typeCard) const { return Get_Table(typeCard); }
  const std::vector<CardTable>& Get_CardTableALL() const { return Get_TableS(); }
  CardSave& Get_CardSave(TypeCard typeCard) { return Get_Save(typeCard); }
  std::vector<CardSave>& Get_CardSaveS() { return Get_list_Save(); }

  // In table order. The list lives as long as the saver.
  const std::vector<const CardTable*>& Get_CardTableS(TypeFraction typeFraction) const;
  const CardTable& Get_BaseCardTable(TypeFraction typeFraction) const;

 private:
  mutable std::map<TypeFraction, std::vector<const CardTable*>> dictionary_TypeFraction_ListCardTable;
};

}  // namespace game

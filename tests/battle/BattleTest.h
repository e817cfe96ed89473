// The fixture of the battle's tests: an empty board in the real match scene.
#pragma once

#include "battle/body/GameSubject.h"
#include "framework/pools/PoolManager.h"
#include "support/Battlefield.h"
#include "support/CardLevel.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"

namespace game {

using testing::AllOf, testing::AnyOf, testing::Contains, testing::Each, testing::ElementsAre, testing::Ge,
    testing::IsEmpty, testing::Le, testing::Not, testing::SizeIs, testing::UnorderedElementsAre;
using enum TypeCard;

// What a hit or a delay of that base may come to.
inline auto IsAbout(float base) { return AllOf(Ge(base * 0.7999f), Le(base * 1.2001f)); }

class BattleTest : public RuntimeTest {
 protected:
  // A new player's opponent deals this share of its damage.
  static constexpr float kOpponentsFactor = 0.6f;

  static const UnitList& UnitsOn(const CellOne& cell) { return cell.Get_HodCell().Get_ListUnitOne(); }
  static float Booked(const Combatant& attacker) { return attacker.cellOneActiv->COUNT_DAMAGE_PAST_FIGHT; }
  static float Lost(const UnitOne& unit) { return unit.healthMax - unit.health; }
  static void Stand(UnitOne& unit, Vec2 spot) { unit.node().SetPosition({spot, 0}); }
  static void Equip(UnitOne& unit, TypeBetter upgrade) { unit.cellOneActiv->AddNewBetter(upgrade); }

  // Each of these takes the next free cell of a row; those of a side are neighbours.
  CellOne& Group(bool isMy, TypeCard card, int count, float health = 100, float damage = 10) {
    return field.PlaceUnits(isMy, NextPlace(isMy), card, count, health, damage);
  }
  UnitOne& One(bool isMy, TypeCard card = Human_Unit_Soldier, float health = 100, float damage = 10) {
    return *UnitsOn(Group(isMy, card, 1, health, damage)).front();
  }
  BuildOne& Building(bool isMy, TypeCard card, int level = 1) {
    return *field.Place(isMy, NextPlace(isMy), card, level).Get_HodCell().Get_BuildOne();
  }

  // What a card's row gives at a level.
  CardLevel Row(TypeCard card, int level = 1) const {
    return LevelOf(field.Service<CardSaver>().Get_CardTable(card), level);
  }

  void Adopt(bool isMy, TypeLaw law) { field.Service<GameSettingMM>().AdoptLaw(isMy, law); }

  std::vector<Node*> Lent(TypePool kind) const {
    std::vector<Node*> lent;
    for (const IPoolElement* element : field.Scene().FindAllBelow<IPoolElement>()) {
      if (element->typePool() == kind) lent.push_back(&element->GetNode());
    }
    return lent;
  }

  [[nodiscard]] bool FightToTheEnd() {
    field.Fight();
    return RunUntil([this] { return field.IsDecided(); }, 120);
  }

  Battlefield field{platform, *runtime};
  UnitMM& units = field.Service<UnitMM>();
  BuildMM& buildings = field.Service<BuildMM>();
  AttackMM& attacks = field.Service<AttackMM>();

 private:
  Vec2i NextPlace(bool isMy) { return {nextColumn_[isMy]++, 0}; }

  std::array<int, 2> nextColumn_{-2, -2};
};

}  // namespace game

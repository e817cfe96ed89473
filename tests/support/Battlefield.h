// The real match scene with both players held still, so that a test or a benchmark can fill the board by
// hand and have it fought over as often as it likes.
#pragma once

#include "battle/attacks/AttackMM.h"
#include "battle/buildings/BuildMM.h"
#include "battle/units/UnitMM.h"
#include "battle/view/CameraMM.h"
#include "content/Game.h"
#include "data/Scenes.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"
#include "framework/windows/WindManager.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"
#include "match/windows/UI_WindProcessBattle.h"

namespace game {

inline constexpr bool kMine = true, kTheirs = false;

class Battlefield {
 public:
  // Starts the game in a runtime that has not run yet.
  Battlefield(VirtualPlatform& platform, Runtime& runtime) : platform_(platform), runtime_(runtime) {
    StartGame(runtime);
    for (int frame = 0; runtime.tree().CurrentSceneIndex() != kMatchScene; ++frame) {
      if (frame > 600) throw Error("the match did not come up");
      platform.StepFrame(runtime);
    }
    Service<IDataMainManager>().SetDataMain(DataMainPeremen::isTutorialNeed, false, false);
    platform.Step(runtime, 0.5);
    // The player's loop waits for a card, and the opponent's for the player to come within a stage of it.
    Service<GameSettingMM>().nEtap012 = -2;
    platform.Step(runtime, 1);
  }

  Node& Scene() const { return *Ref(runtime_.tree().CurrentScene()); }
  template <class T>
  T& Service() const {
    return *Ref(Scene().Resolve<T>());
  }

  // By its column and row from the middle of the side's half.
  CellOne& Cell(bool isMy, Vec2i place) const {
    for (const Ref<CellOne>& cell : Service<CellMM>().CellsOf(isMy)) {
      if (Vec2i(glm::round(cell->node().LocalPosition())) == place) return *cell;
    }
    throw OutOfRangeError("there is no such cell");
  }

  CellOne& Place(bool isMy, Vec2i place, TypeCard card, int level = 1) const {
    CellOne& cell = Cell(isMy, place);
    cell.SetOpen();
    cell.ChengeHodCell(card);
    while (--level > 0) cell.UseCard(card);
    return cell;
  }

  CellOne& PlaceUnits(bool isMy, Vec2i place, TypeCard card, int count, float health, float damage) const {
    CellOne& cell = Place(isMy, place, card);
    cell.Stat_countUnit = count;
    cell.statCurent_HP = health;
    cell.statCurent_Damage = damage;
    cell.ChangeStat();
    return cell;
  }

  // Units and buildings of every kind by turns, on all cells of both halves.
  void FillBoards(int level) const {
    std::vector<TypeCard> units, buildings;
    for (const CardTable& card : Service<CardSaver>().Get_CardTableALL()) {
      if (card.isUnit) units.push_back(card.typeCard);
      if (card.typeBuild != TypeBuild::not_) buildings.push_back(card.typeCard);
    }
    for (int i = 0; i < 50; ++i) {
      const std::vector<TypeCard>& cards = i % 25 % 2 == 0 ? units : buildings;
      Place(i < 25, {i % 5 - 2, i / 5 % 5 - 2}, cards[i / 2 % cards.size()], level);
    }
  }

  // Once what was just placed has popped up, and until everyone stands in formation.
  void LineUp(float seconds = 0.1f) const {
    Service<StoreCardMM>().HideStore();
    platform_.Step(runtime_, 0.6);
    Service<CellMM>().SetPosForBattle(seconds);
    Service<CameraMM>().SetPosForBattle(seconds);
    Service<UnitMM>().PodgonovkaForBattle(seconds);
    Service<BuildMM>().PodgonovkaForBattle(seconds);
    Service<IWindManager>().OpenWind(TypeWind::Battle_ProcessBattle);
    Service<IWindManager>().UpdateParam(TypeWind::Battle_ProcessBattle, UI_WindProcessBattle::kLiningUp, 0);
    platform_.Step(runtime_, seconds + 0.1);
  }

  void Fight() const {
    Service<IWindManager>().UpdateParam(TypeWind::Battle_ProcessBattle, UI_WindProcessBattle::kFighting, 0);
    Service<GameSettingMM>().GOB_gameColliders->SetActive(true);
    Service<UnitMM>().GoFight();
    Service<BuildMM>().GoFight();
  }

  bool IsDecided() const { return Service<UnitMM>().IS_winMy() || Service<UnitMM>().IS_winEnemy(); }

  void Recover() const {
    Service<BuildMM>().StopFight();
    Service<GameSettingMM>().GOB_gameColliders->SetActive(false);
    Service<IWindManager>().CloseWind(TypeWind::Battle_ProcessBattle, 0);
    Service<CellMM>().SetPosForCard(0.1f);
    Service<CameraMM>().SetPosForCard(0.1f);
    Service<UnitMM>().RecoveryAfterBattle();
    Service<BuildMM>().RecoveryAfterBattle();
  }

 private:
  VirtualPlatform& platform_;
  Runtime& runtime_;
};

}  // namespace game

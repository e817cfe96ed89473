// The board of a match: both sides' cells, and whatever concerns more than one of them. A service of the
// match scene. The cells own what stands on them; a battle only borrows it.
#pragma once

#include <map>
#include <span>

#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"
#include "framework/input/ITouchManager.h"
#include "framework/services/AbstractService.h"
#include "match/board/CellOne.h"

namespace Kernova {
class IWindManager;
}

namespace game {

class CameraMM;

class CellMM : public AbstractService<CellMM>, public IOnTouchBegin, public IOnTouchEnd {
 public:
  // Where the middle of a half stands along y.
  struct HalfPlaces {
    float forCards, inBattle;
  };
  static constexpr HalfPlaces kPlayersHalf{-5, -9}, kOpponentsHalf{1, 5};

  // The parents of each side's cells.
  Ref<Node> GOB_allCell_My, GOB_allCell_Enemy;
  // Where a dragged card is sold.
  Ref<Node> GOB_DemolitionYard;
  // Where the tutorial's hand drags the first card.
  Ref<Node> TFM_cellForTutorial;

  // In scene order at first, then in the order of their last jobs.
  CellList lsitCellOne_my, lsitCellOne_enemy;
  // The occupied cell that the finger rests on, or null.
  Ref<CellOne> CellOne_GameInfoTopCard;

  void Init();

  CellList& Get_lsitCellOne_my() { return lsitCellOne_my; }
  CellList& Get_lsitCellOne_enemy() { return lsitCellOne_enemy; }
  CellList& CellsOf(bool isMy) { return isMy ? lsitCellOne_my : lsitCellOne_enemy; }
  bool IsHaveTypeCard(bool isMy, TypeCard typeCard);

  // What a ray from the camera meets. The yard can be met only while it shows.
  CellOne* CellOnRay(const Ray& ray) const;
  bool IsYardOnRay(const Ray& ray) const;

  void UserDragCard_start(TypeCard typeCard);
  void UserDragCard_finish();
  void SellectCell_on(CellOne& cellOne);
  void SellectCell_off();

  // One side's jobs after a stage, one after another by card priority.
  Task JobAllCell(CancellationToken token, bool isMy);

  void DO_Sacrifice(CellOne& cellOne);
  void DO_Mortage(CellOne& cellOne);
  // What a newly adopted law does to its side's half at once, if anything.
  void DoLaw(bool isMy, TypeLaw law);
  void DoLaw_All_Exploration(bool isMy);
  void DoLaw_Alf_Wilderness(bool isMy);

  void SetPosForBattle(float time);
  void SetPosForCard(float time);

  void OnEnable() override;
  void Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) override;
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override;

 private:
  CellList Neighbours(const CellOne& cell, std::span<const Vec2i> steps) const;
  const CellList& DrawClosedCells(bool isMy);

  Inject<ITouchManager> touchManager{this};
  Inject<CameraMM> cameraMM{this};
  Inject<IWindManager> windManager{this};
  std::map<std::pair<int, int>, Ref<CellOne>> dictionary_kod_CellOne;
  LayerMask Mask_CellOne = 0, Mask_CellDel = 0;
  Ref<CellOne> cellOneSellect;
  CellList listCellOneBuf;
};

}  // namespace game

#include "match/board/CellMM.h"

#include "battle/view/CameraMM.h"
#include "engine/flow/Waits.h"
#include "engine/physics3d/Queries.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/ListExtensions.h"
#include "framework/windows/WindManager.h"
#include "match/offer/WindInfoCard.h"

namespace game {

constexpr Vec2i kSideSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Vec2i kCornerSteps[] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
constexpr float kRayLength = 50;
constexpr float kPauseAroundJobs = 0.5f;
constexpr int kMortgagePerLevel = 30;
constexpr std::size_t kCellsOpenedByLaw = 3;

void CellMM::OnEnable() {
  Observe(touchManager->OnTouchBegin);
  Observe(touchManager->OnTouchEnd);
}

void CellMM::Init() {
  Mask_CellOne = TheRuntime().layers().MaskOf("CellOne");
  Mask_CellDel = TheRuntime().layers().MaskOf("CellDel");
  GOB_DemolitionYard->SetActive(false);

  const std::vector<CellOne*> cells = node().SceneRoot().FindAllBelow<CellOne>();
  for (CellOne* cell : cells) {
    cell->Init();
    CellsOf(cell->isMy).emplace_back(cell);
    cell->kod = {RoundToInt(cell->Get_pos3().x), RoundToInt(cell->Get_pos3().y)};
    AddUnique(dictionary_kod_CellOne, std::pair(cell->kod.x, cell->kod.y), cell);
  }
  for (CellOne* cell : cells) {
    cell->friendS = Neighbours(*cell, kSideSteps);
    cell->friendDiagonaliS = Neighbours(*cell, kCornerSteps);
  }
}

CellList CellMM::Neighbours(const CellOne& cell, std::span<const Vec2i> steps) const {
  CellList neighbours;
  for (const Vec2i& step : steps) {
    const auto found = dictionary_kod_CellOne.find({cell.kod.x + step.x, cell.kod.y + step.y});
    if (found != dictionary_kod_CellOne.end()) neighbours.push_back(found->second);
  }
  return neighbours;
}

bool CellMM::IsHaveTypeCard(bool isMy, TypeCard typeCard) {
  return std::ranges::any_of(CellsOf(isMy), [&](const Ref<CellOne>& cell) {
    return cell->isOpen && cell->Get_HodCell().Get_typeCardActiv() == typeCard;
  });
}

CellOne* CellMM::CellOnRay(const Ray& ray) const {
  const auto hit = CastRay(ray, kRayLength, Mask_CellOne);
  return hit ? &hit->collider->node().Get<CellOne>() : nullptr;
}

bool CellMM::IsYardOnRay(const Ray& ray) const { return CastRay(ray, kRayLength, Mask_CellDel).has_value(); }

void CellMM::Do(On<IOnTouchBegin>, Vec2 posPixel, bool isUI) {
  if (isUI || !cameraMM->cameraMain) return;
  CellOne* cell = CellOnRay(cameraMM->cameraMain->ScreenToRay(posPixel));
  if (!cell) return;
  const TypeCard card = cell->Get_cardTableActiv().typeCard;
  if (card == TypeCard::not_) return;

  CellOne_GameInfoTopCard = cell;
  windManager->OpenWind(TypeWind::GameInfoTopCard);
  windManager->UpdateParam(TypeWind::GameInfoTopCard, static_cast<int>(card), WindInfoCard::kTouchedCell);
}

void CellMM::Do(On<IOnTouchEnd>, Vec2) {
  if (!CellOne_GameInfoTopCard) return;
  windManager->CloseWind(TypeWind::GameInfoTopCard, 0);
  CellOne_GameInfoTopCard = nullptr;
}

void CellMM::UserDragCard_start(TypeCard typeCard) {
  for (const Ref<CellOne>& cell : lsitCellOne_my) cell->Get_HodCell().UserDragCard_start(typeCard);
}

void CellMM::UserDragCard_finish() {
  for (const Ref<CellOne>& cell : lsitCellOne_my) cell->Get_HodCell().UserDragCard_finish();
}

void CellMM::SellectCell_on(CellOne& cellOne) {
  if (cellOneSellect == &cellOne) return;
  SellectCell_off();
  cellOneSellect = cellOne;
  cellOne.Get_HodCell().LightSellect_on();
}

void CellMM::SellectCell_off() {
  if (cellOneSellect) cellOneSellect->Get_HodCell().LightSellect_off();
  cellOneSellect = nullptr;
}

Task CellMM::JobAllCell(CancellationToken token, bool isMy) {
  co_await Delay(kPauseAroundJobs, token);
  CellList& cells = CellsOf(isMy);
  std::ranges::stable_sort(cells, {},
                           [](const Ref<CellOne>& cell) { return cell->Get_cardTableActiv().priority; });
  for (std::size_t i = 0; i < cells.size(); ++i) co_await cells[i]->JobCell(token);
  co_await Delay(kPauseAroundJobs, token);
}

void CellMM::DO_Sacrifice(CellOne& cellOne) {
  cellOne.ChengeHodCell_empty();
  cellOne.Sparkle();
  for (const Ref<CellOne>& neighbour : cellOne.friendS) neighbour->UseCard(TypeCard::Human_Better_WildCard);
}

void CellMM::DO_Mortage(CellOne& cellOne) {
  const int gold = kMortgagePerLevel * cellOne.Get_HodCell().Get_LvL();
  cellOne.ChengeHodCell_empty();
  cellOne.EarnGold(gold);
}

void CellMM::DoLaw(bool isMy, TypeLaw law) {
  if (law == TypeLaw::All_Exploration) DoLaw_All_Exploration(isMy);
  if (law == TypeLaw::Alf_Wilderness) DoLaw_Alf_Wilderness(isMy);
}

void CellMM::DoLaw_All_Exploration(bool isMy) {
  for (const Ref<CellOne>& cell : DrawClosedCells(isMy)) cell->SetOpen();
}

void CellMM::DoLaw_Alf_Wilderness(bool isMy) {
  for (const Ref<CellOne>& cell : DrawClosedCells(isMy)) {
    cell->SetOpen();
    cell->UseCard(TypeCard::Elf_Build_Forest);
  }
}

const CellList& CellMM::DrawClosedCells(bool isMy) {
  listCellOneBuf = CellsOf(isMy);
  std::erase_if(listCellOneBuf, [](const Ref<CellOne>& cell) { return cell->isOpen; });
  ListExtensions::Randomizer(listCellOneBuf);
  listCellOneBuf.resize(std::min(listCellOneBuf.size(), kCellsOpenedByLaw));
  return listCellOneBuf;
}

void CellMM::SetPosForBattle(float time) {
  tween::MoveY(*GOB_allCell_Enemy, kOpponentsHalf.inBattle, time).SetEase(Ease::Linear);
  tween::MoveY(*GOB_allCell_My, kPlayersHalf.inBattle, time).SetEase(Ease::Linear);
}

void CellMM::SetPosForCard(float time) {
  tween::MoveY(*GOB_allCell_Enemy, kOpponentsHalf.forCards, time);
  tween::MoveY(*GOB_allCell_My, kPlayersHalf.forCards, time);
}

}  // namespace game

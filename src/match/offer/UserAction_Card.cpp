/*
 * Carries a small copy of the pressed card from press to release. StartProcessMover begins the
 * drag; touch events then move the copy and light the own cell beneath it, and the release sells,
 * plays or returns the card. Both touch handlers do nothing unless isProcessMover is set. EndTouch
 * closes the drag by clearing that flag and the card, closing the info window and hiding the yard.
 */
#include "match/offer/UserAction_Card.h"

#include "battle/view/CameraMM.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"
#include "match/offer/WindInfoCard.h"

namespace game {

namespace {

constexpr Plane kBoardPlane{.normal = {0, 0, -1}};
constexpr Vec3 kOffScreen{-1000, -1000, -1000};
constexpr float kMarkerScale = 0.3f;
constexpr float kFlyBackTime = 0.5f;

Vec2 DragPoint(Vec2 finger) { return finger + Vec2(0, ScreenSize().y * UserAction_Card::kLift); }

}  // namespace

void UserAction_Card::OnEnable() {
  Observe(touchManager->OnTouchCurrent);
  Observe(touchManager->OnTouchEnd);
}

void UserAction_Card::StartProcessMover(UI_Card& uiCard) {
  const CardTable& card = cardSaver->Get_CardTable(uiCard.typeCard);
  ui_Card_Activ = uiCard;
  uiCard.Set_Activ();
  isProcessMover = true;
  cellMM->UserDragCard_start(card.typeCard);

  // The last copy may still be flying back.
  Park();
  TFM_begunock->DestroyChildren();
  UI_Card::Create(card, *TFM_begunock).node().SetLocalScale(Vec3(kMarkerScale));

  windManager->OpenWind(TypeWind::GameInfoTopCard);
  windManager->UpdateParam(TypeWind::GameInfoTopCard, static_cast<int>(card.typeCard), WindInfoCard::kCard);
  // The base cannot be sold.
  cellMM->GOB_DemolitionYard->SetActive(gameSettingMM->nEtap012 > 0);
}

// The strip is tested with the finger's own height, but the ray goes through the lifted point. On
// a screen 1000 pixels high, a finger at 100 gives nothing, while one at 101 aims the ray through
// 171.
std::optional<Ray> UserAction_Card::DragRay(Vec2 posPixel) const {
  const Ray ray = cameraMM->cameraMain->ScreenToRay(DragPoint(posPixel));
  if (posPixel.y <= ScreenSize().y * kOfferZone || !kBoardPlane.Raycast(ray)) return std::nullopt;
  return ray;
}

void UserAction_Card::TouchCurrent(Vec2 posPixel) {
  if (!isProcessMover) return;
  const std::optional<Ray> ray = DragRay(posPixel);
  if (!ray) return NOT_SHOW_MIR();

  TFM_begunock->SetPosition({DragPoint(posPixel), 0});
  CellOne* cell = cellMM->CellOnRay(*ray);
  cell && cell->isMy ? cellMM->SellectCell_on(*cell) : cellMM->SellectCell_off();
}

void UserAction_Card::MoveEnd(Vec2 posPixel) {
  if (!isProcessMover) return;
  const std::optional<Ray> ray = DragRay(posPixel);
  // While the lit state is still the cell's current one: the card may replace it.
  cellMM->SellectCell_off();
  cellMM->UserDragCard_finish();
  // The copy flies back only if the finger was over the board and Drop refused the card. The check
  // of ui_Card_Activ comes before Drop, which dereferences it.
  DestroyMir(ray && ui_Card_Activ && !Drop(*ray));
}

bool UserAction_Card::Drop(const Ray& ray) {
  UI_Card& card = *ui_Card_Activ;
  // The yard is asked before the cells, so it wins where the ray meets both.
  if (cellMM->IsYardOnRay(ray)) {
    storeCardMM->DelCard(card);
    return true;
  }
  CellOne* cell = cellMM->CellOnRay(ray);
  if (!cell || !cell->isMy || !cell->isCanUseCard(card.typeCard)) return false;
  cell->UseCard(card.typeCard);
  storeCardMM->UserUseCard(card, *cell);
  return true;
}

void UserAction_Card::Park() {
  // A flight still running would carry the copy back onto the screen, so it is stopped before the
  // move.
  tween::Kill(*TFM_begunock);
  TFM_begunock->SetPosition(kOffScreen);
}

void UserAction_Card::NOT_SHOW_MIR() {
  Park();
  cellMM->SellectCell_off();
}

void UserAction_Card::DestroyMir(bool isAnim) {
  if (isAnim) {
    // The target is read now, because EndTouch below clears ui_Card_Activ. The flight outlasts the
    // drag and parks the copy when it lands.
    tween::Move(*TFM_begunock, ui_Card_Activ->node().Position(), kFlyBackTime)
        .OwnedBy(*this)
        .OnComplete([this] { Park(); });
  } else {
    Park();
  }
  EndTouch();
}

void UserAction_Card::EndTouch() {
  isProcessMover = false;
  if (ui_Card_Activ) ui_Card_Activ->Set_InActiv();
  ui_Card_Activ = nullptr;
  windManager->CloseWind(TypeWind::GameInfoTopCard, 0);
  cellMM->GOB_DemolitionYard->SetActive(false);
}

}  // namespace game

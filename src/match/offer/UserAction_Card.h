// The card drag, the one gesture of the game. A small copy of the pressed card follows a point a little
// above the finger; what lies under that point at the release decides: the yard buys the card, an own
// cell that accepts it takes it, and from anywhere else it goes back.
#pragma once

#include <optional>

#include "engine/math/Shapes.h"
#include "framework/input/ITouchManager.h"
#include "framework/windows/WindManager.h"
#include "match/offer/UI_Card.h"

namespace game {

class CameraMM;
class CellMM;
class GameSettingMM;
class StoreCardMM;

class UserAction_Card : public UserAction, public IOnTouchCurrent, public IOnTouchEnd {
 public:
  // Shares of the screen's height: how far above the finger the card is held, and the strip along the
  // bottom in which the finger is not over the board.
  static constexpr float kLift = 0.07f;
  static constexpr float kOfferZone = 0.1f;

  // Carries the copy, in screen pixels.
  Ref<Node> TFM_begunock;

  TypeUserAction Get_TypeUserAction() const override { return TypeUserAction::Card; }
  bool IS_Action() const override { return isProcessMover; }

  void StartProcessMover(UI_Card& uiCard);

  void OnEnable() override;
  void Do(On<IOnTouchCurrent>, Vec2 posPixel) override { TouchCurrent(posPixel); }
  void Do(On<IOnTouchEnd>, Vec2 posPixel) override { MoveEnd(posPixel); }

 private:
  void TouchCurrent(Vec2 posPixel);
  void MoveEnd(Vec2 posPixel);
  // Nothing while the finger is not over the board.
  std::optional<Ray> DragRay(Vec2 posPixel) const;
  // Whether the card was sold or played.
  bool Drop(const Ray& ray);
  void Park();
  void NOT_SHOW_MIR();
  void DestroyMir(bool isAnim);
  void EndTouch();

  Inject<CameraMM> cameraMM{this};
  Inject<ITouchManager> touchManager{this};
  Inject<IWindManager> windManager{this};
  Inject<GameSettingMM> gameSettingMM{this};
  Inject<CardSaver> cardSaver{this};
  Inject<CellMM> cellMM{this};
  Inject<StoreCardMM> storeCardMM{this};
  bool isProcessMover = false;
  Ref<UI_Card> ui_Card_Activ;
};

}  // namespace game

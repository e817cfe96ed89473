// The face of one card. In the offer row it is active, and a press starts the card drag; everywhere else
// (the drag's marker, the windows, the menu's collection) it is only shown.
#pragma once

#include "data/savers/CardSaver.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/input/Listeners.h"
#include "engine/ui/input/PointerHandlers.h"
#include "engine/ui/widgets/Text.h"
#include "framework/input/UserActionManager.h"

namespace game {

class UserAction_Card;

class UI_Card : public AbstractBehaviour, public IPointerDownHandler {
 public:
  TypeCard typeCard = TypeCard::not_;
  Ref<Text> tmpTitle, tmpDescription;
  Ref<UiRect> RT;
  // Lets the template dress the rest of the face: its picture, frame and mark.
  Listeners<const CardTable&> onShowCard;

  // Makes the face of a card in the middle of `place`.
  static UI_Card& Create(const CardTable& card, Node& place, bool isActivCard1 = false);

  void Init(TypeCard typeCard1, bool isActivCard1);
  bool IsActivCard() const { return isActivCard; }
  // It was picked up, and put down.
  void Set_Activ() {}
  void Set_InActiv() {}

  // A face that is only shown leaves touches to whatever it lies on.
  bool WantsPointer() const override { return isActivCard; }
  void OnPointerDown(const PointerEvent&) override;

 private:
  // Only a match has gestures.
  InjectOptional<IUserActionManager> userActionManager{this};
  Inject<CardSaver> cardSaver{this};
  Ref<UserAction_Card> userAction_Card;
  bool isActivCard = false;
};

}  // namespace game

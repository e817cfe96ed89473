/*
 * Builds a card's face from its template and fills it in; an active face also looks up the card
 * drag, so that a press can hand the face over to it.
 */
#include "match/offer/UI_Card.h"

#include "match/offer/UserAction_Card.h"

namespace game {

UI_Card& UI_Card::Create(const CardTable& card, Node& place, bool isActivCard1) {
  UI_Card& face = Instantiate(card.faceTemplate, place).Get<UI_Card>();
  face.Init(card.typeCard, isActivCard1);
  return face;
}

void UI_Card::Init(TypeCard typeCard1, bool isActivCard1) {
  typeCard = typeCard1;
  isActivCard = isActivCard1;
  if (isActivCard)
    userAction_Card = dynamic_cast<UserAction_Card&>(userActionManager->Get_UserAction(TypeUserAction::Card));

  const CardTable& card = cardSaver->Get_CardTable(typeCard);
  tmpTitle->SetText(card.title);
  tmpDescription->SetText(card.description);
  // Comes last, so that listeners run with the kind and both texts already set.
  onShowCard.Notify(card);
}

void UI_Card::OnPointerDown(const PointerEvent&) {
  if (isActivCard) userAction_Card->StartProcessMover(*this);
}

}  // namespace game

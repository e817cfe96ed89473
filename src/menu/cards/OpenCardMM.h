// Cards that become the player's. The service marks each as open and queues it, and the window presents
// them one after another. The queue ends with the scene; the marks are saved.
#pragma once

#include <deque>

#include "menu/cards/M_CardMM.h"

namespace game {

class OpenCardMM : public AbstractService<OpenCardMM> {
 public:
  // Ignores a card that is open already.
  void DoOpenCard(TypeCard typeCard);

  void OnFrame() override;

 private:
  Inject<CardSaver> cardSaver{this};
  Inject<IWindManager> windManager{this};
  Inject<M_CardMM> m_CardMM{this};
  std::deque<TypeCard> ListTypeCard_OPEN;
};

class M_WindNewCard : public WindStd {
 public:
  Ref<Node> TFM_cont_CardMain, gobContinue;

  void UpdateParam(int int1, int indexParam) override;

 private:
  Inject<M_CardMM> m_CardMM{this};
};

}  // namespace game

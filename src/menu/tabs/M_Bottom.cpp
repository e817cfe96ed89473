/*
 * Turns the state of each tab button into what is drawn, and works out the badge of the Cards tab.
 * Show sets the active and the locked flag together, so no button is both. A click goes out to
 * MetaMM, which comes back through Set_Activ to mark the tab. Changes to the cards or to the
 * player's data lead to Check_Circl_Cards, which does nothing until Init has filled the map of
 * tabs.
 */
#include "menu/tabs/M_Bottom.h"

#include "menu/cards/UpgradeRule.h"
#include "menu/results/M_ActMM.h"
#include "menu/tabs/MetaMM.h"

namespace game {

void M_BottomOne::Init() {
  myButton->onClick.Add(*this, [this] { ClickButton(); });
  Set_InActiv();
  Set_Circl(false);
}

void M_BottomOne::Set_InActiv() {
  Show(false, false);
  Tint(kWhite);
}

void M_BottomOne::Set_Lock() {
  constexpr float kLockedOpacity = 0.16f;
  Show(false, true);
  Tint(kWhite.WithAlpha(kLockedOpacity));
  // Hidden directly, because Set_Circl ignores a tab once it is locked.
  gobCircl->SetActive(false);
}

void M_BottomOne::Set_Circl(bool isShow) {
  if (!isLock) gobCircl->SetActive(isShow);
}

void M_BottomOne::ClickButton() {
  if (isActiv || isLock) return;
  metaMM->OpenVkladka(typeMetaVkladka);
  vibroManager->Vibro(HapticPreset::Selection);
}

void M_BottomOne::Show(bool activ, bool locked) {
  isActiv = activ;
  isLock = locked;
  myButton->interactable = !isLock;
  gob_Activ->SetActive(isActiv);
  gob_inActiv->SetActive(!isActiv);
}

void M_BottomOne::Tint(const Color& color) {
  image_iconActiv->color = color;
  tmp_textActiv->SetColor(color);
}

void M_Bottom::Init() {
  for (const Ref<M_BottomOne>& tab : M_BottomOneS)
    AddUnique(Dictionary_TypeMetaVkladka_BottomOne, tab->typeMetaVkladka, tab);
  for (const Ref<M_BottomOne>& tab : M_BottomOneS) tab->Init();
  isInit = true;
  Check_Circl_Cards();
}

void M_Bottom::Set_Activ(TypeMetaVkladka typeMetaVkladka) {
  // Set_InActiv would also clear the lock, so a locked tab is passed over and stays locked.
  for (const auto& [kind, tab] : Dictionary_TypeMetaVkladka_BottomOne) {
    if (kind == typeMetaVkladka) {
      tab->Set_Activ();
    } else if (!tab->IsLock()) {
      tab->Set_InActiv();
    }
  }
}

void M_Bottom::Set_Lock(TypeMetaVkladka typeMetaVkladka) {
  const auto entry = Dictionary_TypeMetaVkladka_BottomOne.find(typeMetaVkladka);
  if (entry != Dictionary_TypeMetaVkladka_BottomOne.end()) entry->second->Set_Lock();
}

void M_Bottom::Check_Circl_Cards() {
  // A menu that turns back to the start-up scene never sets its bar up.
  if (!isInit) return;
  // As the player has seen them: a sequence may have booked more than it has shown yet.
  const int gems =
      m_ActMM->Shown(DataMainPeremen::Meta_Gem, dataMainManager->Get<int>(DataMainPeremen::Meta_Gem));
  // With 50 gems stored and 20 of them held back, the test runs on 30.
  const auto isReady = [&](const CardSave& card) {
    return card.isOpenCard && CanUpgrade(m_ActMM->Shown(card), gems);
  };
  Lookup(Dictionary_TypeMetaVkladka_BottomOne, TypeMetaVkladka::Cards)
      ->Set_Circl(std::ranges::any_of(cardSaver->Get_CardSaveS(), isReady));
}

void M_Bottom::OnEnable() {
  Observe(cardSaver->OnChangeCard);
  Observe(dataMainManager->OnChangeDataMain);
}

// The key and the values go unread: the badge is worked out afresh, so a change of zero that only
// asks for a redraw serves as well.
void M_Bottom::Do(On<IOnChangeDataMain>, DataMainPeremen, const DataMainValue&, const DataMainValue&) {
  Check_Circl_Cards();
}

}  // namespace game

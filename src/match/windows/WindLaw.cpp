/*
 * Fills the law places with random draws and applies the law the player clicks. A click on a
 * LawOne goes up to the window above it, which records the law, lets the board act on it, hands
 * out its gifts and closes. SetRandLaw serves both the opening draw and each paid reroll, which
 * RerollWind triggers through DrawOffer.
 */
#include "match/windows/WindLaw.h"

#include "framework/utilities/Rand.h"
#include "match/Draws.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/flow/LawGifts.h"
#include "match/windows/PopIn.h"

namespace game {

void LawOne::OnCreate() {
  node().Get<Button>().onClick.Add(*this, [this] { ButClick(); });
}

void LawOne::ButClick() { node().GetAbove<WindLaw>().UserClickLaw(typeLawACTIV); }

void LawOne::SetLaw(TypeLaw typeLaw) {
  const LawTable& law = lawSaver->Get_LawTable(typeLaw);
  typeLawACTIV = typeLaw;
  border->color = law.colorBorder;
  iconImage->sprite = law.icon;
  textTitle->SetText(law.name_Law);
  textDiscrip->SetText(law.text_Law);
}

void WindLaw::SetRandLaw() {
  const std::vector<TypeLaw> allowed = gameSettingMM->AllowedLaws();
  // The last offer is forgotten first, so that its laws may come up again. Each new law is then
  // added before the next place is drawn, which lets IsWelcome turn down a repeat.
  listTypeLaw_BUF.clear();
  for (const Ref<LawOne>& slot : lawOneS) {
    listTypeLaw_BUF.push_back(DrawUntil(
        kMostDraws, [&] { return Rand::List(allowed); }, [this](TypeLaw law) { return IsWelcome(law); }));
    slot->SetLaw(listTypeLaw_BUF.back());
    PopIn(slot->node());
  }
}

bool WindLaw::IsWelcome(TypeLaw law) const {
  // The two strongest laws come up half as often.
  if ((law == TypeLaw::Alf_Populate || law == TypeLaw::All_Overwork) && Rand::Bool(50)) return false;
  return !gameSettingMM->HoldsLaw(true, law) && !std::ranges::count(listTypeLaw_BUF, law);
}

void WindLaw::UserClickLaw(TypeLaw typeLawActiv) {
  gameSettingMM->AdoptLaw(true, typeLawActiv);
  cellMM->DoLaw(true, typeLawActiv);
  HandOutGifts(typeLawActiv);
  gameSettingMM->UpdateMiniLaw();
  DoCloseWind();
}

void WindLaw::HandOutGifts(TypeLaw law) {
  if (law == TypeLaw::All_Loan) dataMainManager->PlusDataMain(DataMainPeremen::Game_Gold, kLoanGold, false);
  if (law == TypeLaw::All_Outsourcing) gameSettingMM->countFreeReroll += kOutsourcedRerolls;
  if (law == TypeLaw::Alf_Fertility) {
    std::vector<TypeCard>& delivery = gameSettingMM->typeCard_forShop;
    // The gift cards go behind those already waiting, so earlier purchases keep their order.
    delivery.insert(delivery.end(), kFertilityCards, TypeCard::Elf_Better_Procreate);
  }
}

}  // namespace game

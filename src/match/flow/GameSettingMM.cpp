/*
 * Sets up what both sides of a match share, then answers questions about it. Init draws the
 * fractions in play, and from these follow the stage fractions, the ground, the shop's stock and
 * the laws allowed. The first fraction in the list is the main one, so the list must never be
 * empty. During the match AdoptLaw adds to a side's laws, and UpdateMiniLaw brings the icons up to
 * date.
 */
#include "match/flow/GameSettingMM.h"

#include "data/arenas/DataArenaMM.h"
#include "data/config/ConfigMM.h"
#include "data/progress/IDataMainManager.h"
#include "data/savers/CardSaver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "framework/turns/HodManager.h"
#include "framework/utilities/Rand.h"
#include "match/display/LawMiniOne.h"

namespace game {

using enum DataMainPeremen;

namespace {

constexpr int kMostFractionDraws = 100;
constexpr int kFewestOpponentCups = 5;
constexpr int kOpponentCupsBelow = 10, kOpponentCupsAbove = 20;

// The first arenas bring the fractions in one by one.
bool CanJoinOn(int numberArena, TypeFraction fraction) {
  switch (fraction) {
    case TypeFraction::Human:
    case TypeFraction::Elf: return true;
    case TypeFraction::Orc: return numberArena != 1;
    case TypeFraction::Greed: return numberArena != 1 && numberArena != 2;
    default: return false;
  }
}

// No wins give no extra fraction and one win gives one. After 5 wins, arena 2 still gives one,
// while arena 3 gives one or two by chance.
int DrawExtraFractionCount(int numberArena, int countWin) {
  if (countWin <= 0) return 0;
  return countWin == 1 || Rand::Bool(50) || numberArena <= 2 ? 1 : 2;
}

}  // namespace

// The order counts: the tutorial flag decides how fractions are drawn, the stages pick from those
// fractions, and the ground is dressed for the main one.
void GameSettingMM::Init(HodManager& hodManager1) {
  isTutorial = dataMainManager->Get<bool>(isTutorialNeed);
  hodManager = hodManager1;
  const auto icons = node().SceneRoot().FindAllBelow<LawMiniOne>();
  LawMiniOneS.assign(icons.begin(), icons.end());
  UpdateMiniLaw();

  DrawFractionsInPlay();
  DrawStageFractions();

  typeProcessGame_my = typeProcessGame_enemy = TypeProcessGame::not_;
  nEtap012 = countFreeReroll = 0;
  isLaw_Overwork_my = isLaw_Overwork_enemy = isLaw_Populate_my = isLaw_Populate_enemy = false;
  GOB_gameColliders->SetActive(false);
  // Measured once here, as the upward shift that GetPixelForRay adds to a screen position.
  pixel_7_procent = ScreenSize().y * 0.07f;

  DrawOpponent();
  DressGround();
}

void GameSettingMM::DrawFractionsInPlay() {
  fractionsInPlay = {TypeFraction::Human};
  // A tutorial match is played with Human alone, whatever the arena.
  if (isTutorial) return;

  const int numberArena = dataMainManager->Get<int>(GAME_numberArena);
  fractionsInPlay = {dataArenaMM->Get_ArenaTable(numberArena).mainTypeFraction};
  const ArenaSave* record = dataArenaMM->Get_ArenaSave(numberArena);
  // An arena without a record counts as one never won.
  const int countWin = record ? record->countWin : 0;
  for (int extras = DrawExtraFractionCount(numberArena, countWin); extras > 0; --extras)
    DrawExtraFraction(numberArena);
  // Added without a check for duplicates, so Elf can stand twice when the extra draw has already
  // brought it.
  if (numberArena == 1 && countWin > 0) fractionsInPlay.push_back(TypeFraction::Elf);
}

void GameSettingMM::DrawExtraFraction(int numberArena) {
  // The number of draws is limited because there may be nothing left to find: in arena 1 only
  // Human and Elf can join, and with both in play no draw succeeds. The list then stays as it is.
  for (int draws = 0; draws < kMostFractionDraws; ++draws) {
    const auto fraction = Rand::Enum_Without_0<TypeFraction>();
    if (!std::ranges::count(fractionsInPlay, fraction) && CanJoinOn(numberArena, fraction))
      return fractionsInPlay.push_back(fraction);
  }
}

// The first stage always gets the main fraction, and the later ones a random pick from those in
// play.
void GameSettingMM::DrawStageFractions() {
  allTypeEtapS_Fraction = {MainFraction()};
  while (allTypeEtapS_Fraction.size() < allTypeEtapS.size())
    allTypeEtapS_Fraction.push_back(Rand::List(fractionsInPlay));
}

void GameSettingMM::DrawOpponent() {
  // Capped so that adding the upper margin cannot overflow.
  const int cups = std::min(dataMainManager->Get<int>(Meta_CupCurent),
                            std::numeric_limits<int>::max() - kOpponentCupsAbove);
  const int drawnCups = Rand::Int(cups - kOpponentCupsBelow, cups + kOpponentCupsAbove);
  // With 3 cups the range starts at -7, and a draw below 5 is raised to 5.
  dataMainManager->SetDataMain(BUF_Enemy_Cup, std::max(drawnCups, kFewestOpponentCups), false);
  dataMainManager->SetDataMain(BUF_Enemy_name, Rand::Arr(SplitNicknames(configMM->NickS)), false);
  const int avatarCount = static_cast<int>(configMM->spriteAvatarS.size());
  dataMainManager->SetDataMain(BUF_Enemy_AvataindexActiv, Rand::Int(avatarCount), false);
}

void GameSettingMM::DressGround() {
  groundMeshRenderer->SetMaterial(GetMaterialGround());
  Instantiate(sceneryS[GroundIndex()], groundMeshRenderer->node());
}

std::size_t GameSettingMM::GroundIndex() const {
  const auto found = std::ranges::find(kPlayableFractions, MainFraction());
  // A main fraction outside the playable list falls back to the first ground and scenery.
  return found == kPlayableFractions.end() ? 0 : found - kPlayableFractions.begin();
}

bool GameSettingMM::IsForeignBase(const CardTable& card) const {
  return card.isBase && card.typeFraction != MainFraction();
}

std::vector<const CardTable*> GameSettingMM::ShopStock() const {
  std::vector<const CardTable*> stock;
  // A fraction that stands twice in the list puts its cards into the stock twice.
  for (const TypeFraction fraction : fractionsInPlay)
    std::ranges::copy(cardSaver->Get_CardTableS(fraction), std::back_inserter(stock));
  stock.push_back(&cardSaver->Get_CardTable(TypeCard::Additional_Expand));
  return stock;
}

std::vector<TypeLaw> GameSettingMM::AllowedLaws() const {
  std::vector<TypeLaw> laws;
  for (const LawTable& law : lawSaver->Get_LawTableS()) {
    if (law.IsAllowedFor(MainFraction())) laws.push_back(law.typeLaw);
  }
  return laws;
}

void GameSettingMM::AdoptLaw(bool isMy, TypeLaw law) {
  // Checked before anything changes, so a rejected law leaves both the list and the flags
  // untouched.
  if (law == TypeLaw::not_ || NameOf(law).empty()) throw OutOfRangeError("typeLawActiv");
  (isMy ? lawsCurrent_my : lawsCurrent_enemy).push_back(law);
  if (law == TypeLaw::All_Overwork) (isMy ? isLaw_Overwork_my : isLaw_Overwork_enemy) = true;
  if (law == TypeLaw::Alf_Populate) (isMy ? isLaw_Populate_my : isLaw_Populate_enemy) = true;
}

void GameSettingMM::UpdateMiniLaw() {
  for (const Ref<LawMiniOne>& icon : LawMiniOneS) icon->SetLaw();
}

}  // namespace game

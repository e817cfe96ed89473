/*
 * Plays the opponent's side as a coroutine that walks through kStages with a counter of its own,
 * nEtap012. ProcessGame1 keeps it from running too far ahead of the player, pauses to think, plays
 * the stage through PlayStage and then has the cells do their jobs. Card stages, purchases and
 * catch-up cards share ProcessGame_Card, which tries cards from ChooseCard with a CardPlacer until
 * one is played. Gold and hearts are read from the data manager, so decisions follow their current
 * values.
 */
#include "match/opponent/EnemyMM.h"

#include "battle/units/UnitMM.h"
#include "data/savers/LawSaver.h"
#include "engine/flow/Waits.h"
#include "framework/utilities/Rand.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/flow/LawGifts.h"
#include "match/offer/PriceTag.h"
#include "match/opponent/CardChoice.h"
#include "match/opponent/CardPlacer.h"

namespace game {

using enum DataMainPeremen;
using Process = GameSettingMM::TypeProcessGame;

constexpr int kMostStagesAhead = 1;
constexpr int kMostTries = 100;
// The leads in hearts at which it plays one more card before a battle, and a second.
constexpr int kCatchUpLeads[] = {2, 3};

void EnemyMM::Init() { gameSettingMM1->enemyMM = this; }

void EnemyMM::PlusGold(float plusGold) {
  const float factor = dataMainManager->Get<float>(Difficult_kofIncomeGold_enemy);
  // Income is scaled by difficulty, while MinusGold takes the full amount: at a factor of 1.5, an
  // income of 10 brings 15, but a price of 10 still costs 10.
  dataMainManager->PlusDataMain(Game_Gold_enemy, plusGold * factor, false);
}

void EnemyMM::MinusGold(float minusGold) {
  dataMainManager->MinusDataMain(Game_Gold_enemy, minusGold, false);
}

float EnemyMM::GetSecondDelay() const {
  // Once the player is no longer buying cards, the pauses shrink to between half a second and one
  // second.
  if (gameSettingMM1->typeProcessGame_my != Process::process_buyCard) return Rand::Float(0.5f, 1);
  return Rand::Float(1, dataMainManager->Get<float>(Difficult_maxSecondWaitEnemy));
}

Task EnemyMM::Think() { co_await Delay(GetSecondDelay(), cts.Token()); }

int EnemyMM::HeartsLead() const {
  return dataMainManager->Get<int>(GameHeart_my) - dataMainManager->Get<int>(GameHeart_enemy);
}

void EnemyMM::ProcessGame() {
  nEtap012 = 0;
  ProcessGame1().Forget();
}

Task EnemyMM::ProcessGame1() {
  cts.Renew();
  co_await Delay(Rand::Float(1, 2), cts.Token());
  for (; nEtap012 < std::ssize(kStages); ++nEtap012) {
    // With the player at stage index 4, the opponent may play index 5 but waits here before 6.
    co_await WaitUntil([this] { return nEtap012 <= gameSettingMM1->nEtap012 + kMostStagesAhead; },
                       cts.Token());
    co_await Think();
    co_await PlayStage(kStages[nEtap012]);
    co_await cellMM->JobAllCell(cts.Token(), false);
  }
}

Task EnemyMM::PlayStage(TypeEtap stage) {
  switch (stage) {
    case TypeEtap::Start: co_return ProcessGame_Start();
    case TypeEtap::Card: co_return ProcessGame_Card();
    case TypeEtap::More: co_return ProcessGame_More();
    case TypeEtap::Law: co_await ProcessGame_Law(); co_return gameSettingMM1->UpdateMiniLaw();
    case TypeEtap::Shop: co_return co_await ProcessGame_Shop();
    // The extra cards go down before ProcessGame_Battle reports the opponent ready.
    case TypeEtap::Battle: CatchUp(); co_return co_await ProcessGame_Battle();
    default: throw OutOfRangeError("typeEtap");
  }
}

void EnemyMM::ProcessGame_Start() {
  const TypeFraction fraction = At(gameSettingMM1->allTypeEtapS_Fraction, nEtap012);
  CardPlacer::PlaceBase(cellMM->lsitCellOne_enemy, cardSaver->Get_BaseCardTable(fraction).typeCard);
}

void EnemyMM::ProcessGame_Card() {
  FillCardPool();
  // Copied afresh for each card, since cells may have opened meanwhile and CardPlacer shuffles the
  // list.
  listOpenCell = cellMM->lsitCellOne_enemy;
  std::erase_if(listOpenCell, [](const Ref<CellOne>& cell) { return !cell->isOpen; });
  // Taken once: the loop ends with the first card played, so these figures hold for all its tries.
  const Standing standing{nEtap012, HeartsLead(), unitMM->FORBOT_getHP(true), unitMM->FORBOT_getHP(false),
                          dataMainManager->Get<int>(USER_countWinPodrjt)};
  const CardTable& expand = cardSaver->Get_CardTable(TypeCard::Additional_Expand);

  // The cap keeps a board that accepts nothing from looping forever; after the last failed try no
  // card is played.
  for (int tries = 0; tries < kMostTries; ++tries) {
    const CardTable* card = CardToTry(ChooseCard(cardTableS, expand, standing));
    if (card == &expand) return ProcessGame_More();
    if (card && CardPlacer(listOpenCell, *card).Place(standing.UnitsHP_enemy)) return;
  }
}

void EnemyMM::FillCardPool() {
  if (At(kStages, nEtap012) == TypeEtap::Shop) {
    cardTableS = gameSettingMM1->ShopStock();
  } else {
    const auto& cards = cardSaver->Get_CardTableS(At(gameSettingMM1->allTypeEtapS_Fraction, nEtap012));
    cardTableS.insert(cardTableS.end(), cards.begin(), cards.end());
  }
}

// A clone stands for the card of one of its own cells. Null where the try has failed already.
const CardTable* EnemyMM::CardToTry(const CardTable& drawn) {
  const CardTable* card = &drawn;
  if (drawn.typeCard == TypeCard::Elf_Better_Clone) {
    if (listOpenCell.empty()) return nullptr;
    // An empty cell yields the kind not_, which CardPlacer::Place turns down, so the caller draws
    // again.
    card = &Rand::List(listOpenCell)->Get_cardTableActiv();
  }
  return gameSettingMM1->IsForeignBase(*card) ? nullptr : card;
}

void EnemyMM::ProcessGame_More() {
  if (CellOne* cell = CardPlacer::BestToOpen(cellMM->lsitCellOne_enemy)) cell->SetOpen();
}

Task EnemyMM::ProcessGame_Law() {
  co_await Think();
  const TypeLaw law = ChooseLaw();
  if (law == TypeLaw::not_) co_return;

  gameSettingMM1->AdoptLaw(false, law);
  cellMM->DoLaw(false, law);
  // The loan goes through PlusGold, so the difficulty factor scales it like other income.
  if (law == TypeLaw::All_Loan) PlusGold(kLoanGold);
  if (law == TypeLaw::Alf_Fertility) {
    for (int card = 0; card < kFertilityCards; ++card) {
      BuildRandom_LAW(TypeCard::Elf_Better_Procreate);
      co_await Think();
    }
  }
}

TypeLaw EnemyMM::ChooseLaw() const {
  const std::vector<TypeLaw> allowed = gameSettingMM1->AllowedLaws();
  const bool isBehind = HeartsLead() > 0;
  for (int tries = 0; tries < kMostTries; ++tries) {
    const TypeLaw law = Rand::List(allowed);
    // Laws it already holds are passed over. While behind in hearts it also insists on a good one,
    // and if no try succeeds it goes without a law.
    if (law == TypeLaw::not_ || gameSettingMM1->HoldsLaw(false, law)) continue;
    if (!isBehind || lawSaver->Get_LawTable(law).BOT_isGood) return law;
  }
  return TypeLaw::not_;
}

bool EnemyMM::BuildRandom_LAW(TypeCard typeCardVIBOR) {
  return CardPlacer(listOpenCell, cardSaver->Get_CardTable(typeCardVIBOR)).PlaceAnywhere();
}

Task EnemyMM::ProcessGame_Shop() {
  co_await Think();
  for (int purchase = 1; purchase <= kMostTries; ++purchase) {
    // The price rises by one step per purchase. Gold worth seven steps buys three cards (1 + 2 +
    // 3), and the one step left is short of the fourth price unless income arrives meanwhile.
    const auto priceCard = static_cast<float>(purchase * kPriceStep);
    if (dataMainManager->Get<float>(Game_Gold_enemy) < priceCard) break;
    ProcessGame_Card();
    MinusGold(priceCard);
    co_await Think();
  }
}

void EnemyMM::CatchUp() {
  for (const int lead : kCatchUpLeads) {
    // The lead is compared with both thresholds: 2 hearts give one extra card, 3 give two, and 5
    // still give two.
    if (HeartsLead() >= lead) ProcessGame_Card();
  }
}

Task EnemyMM::ProcessGame_Battle() {
  // Set before the wait, which would end at once if the state were still process_buyCard. The
  // coroutine goes on when code elsewhere sets that state again.
  gameSettingMM1->typeProcessGame_enemy = Process::ready_Battle;
  co_await WaitUntil([this] { return gameSettingMM1->typeProcessGame_enemy == Process::process_buyCard; },
                     cts.Token());
  co_await Think();
}

}  // namespace game

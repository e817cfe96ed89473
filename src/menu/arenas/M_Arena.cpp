/*
 * Draws one arena page from its table row and its record, and animates the page after a match.
 * Init sets up everything at once, while ArenaWin and ArenaLoss start from what the page still
 * shows and move it towards a record that has already been changed. The flag isCompleteShown holds
 * that older state, so Init must not run between the booking and the animation. Rewards fly to
 * their counters, and each landing lets its counter show the new amount.
 */
#include "menu/arenas/M_Arena.h"

#include "menu/arenas/M_ArenaMM.h"
#include "menu/results/M_ActMM.h"

namespace game {
namespace {

constexpr float kCupBarSeconds = 1;

}  // namespace

struct M_Arena::Currency {
  DataMainPeremen key;
  TypeUIFly fly;
  TypeUIFly_target counter;
};

const M_Arena::Currency M_Arena::kGems{DataMainPeremen::Meta_Gem, TypeUIFly::gem,
                                       TypeUIFly_target::target_gem};
const M_Arena::Currency M_Arena::kHammers{DataMainPeremen::Meta_hamer, TypeUIFly::hamer,
                                          TypeUIFly_target::target_hamer};
const M_Arena::Currency M_Arena::kKeys{DataMainPeremen::Meta_key, TypeUIFly::key,
                                       TypeUIFly_target::target_key};

void M_Arena::Init(int indexArena1, int needCupForOpen) {
  // Row and Record look the arena up by nomerArena, so it is set before either is used. Numbers
  // count from 1, indexes from 0.
  indexArena = indexArena1;
  nomerArena = indexArena + 1;
  const ArenaTable& row = Row();
  isOpen = Record().isOpen;
  // Cleared here because Update_needCupForOpen returns at once for an open arena and would leave
  // an old value standing.
  isNeedOpen = false;
  Update_needCupForOpen(needCupForOpen);

  textArena->SetText(ArenaTitle(nomerArena));
  ShowNumber(*textWinGem, row.Win_Gem);
  imageWinChest->sprite = dataChestMM->Get_ChestTable(row.Win_lvlChest).sprite;
  textPlusWin->SetText(Format("+{0}", row.countCup_win));
  textPlusLoss->SetText(Format("-{0}", row.countCup_loss));
  mySlider_cup->SetValue(ShareOf(Record().countCurrentCup, row.countCup_max));
  ShowCups(Record().countCurrentCup);
  ShowState();
  ShowLook();
}

void M_Arena::ShowState() {
  // Remembered for ArenaWin, which compares it with the record to notice a completion that the
  // page has not shown yet.
  const bool isComplete = isCompleteShown = Record().isComplete;
  for (const Ref<Node>& part : {gobLock, gobNeedCup}) part->SetActive(!isOpen);
  for (const Ref<Node>& part : {gobiconInfo, gob_VictoryRewards}) part->SetActive(isOpen);
  for (const Ref<Node>& part : {gobViewCup, gobPlusWin, gobPlusLoss}) part->SetActive(isOpen && !isComplete);
  gobArenaCompleted->SetActive(isOpen && isComplete);
}

void M_Arena::ShowLook() {
  typeFaction = At(kPlayableFractions, indexArena % std::ssize(kPlayableFractions));
  ShowLookOf(indexArena, {gob_faction_human, gob_faction_elf, gob_faction_orc, gob_faction_amf});
  ShowLookOf(indexArena, Grandient);
  imageMain->sprite = Row().sprite;
}

void M_Arena::ShowCups(int cups) { textCup->SetText(Format("{0} / {1}", cups, Row().countCup_max)); }

void M_Arena::Update_needCupForOpen(int needCupForOpen) {
  if (isOpen) return;
  // With 50 cups needed and 30 won, 20 are missing. At 0 or below the arena may be opened, but it
  // stays locked until OpenArena is called.
  const int missing = needCupForOpen - dataMainManager->Get<int>(DataMainPeremen::Meta_CupOnlyPlus);
  isNeedOpen = missing <= 0 && !Record().isOpen;
  textNeedCup->SetText(Format("Win {0} more cups\nto unlock!", missing));
}

void M_Arena::OpenArena() {
  if (!isNeedOpen || isOpen) return;
  Record().isOpen = true;
  dataArenaMM->Save_ArenaSave();
  // The record is open by now, so Init takes the early return in Update_needCupForOpen and the 0
  // is never read.
  Init(indexArena, 0);
  m_ArenaMM->WasOpenArena_current();
}

Task M_Arena::ArenaWin(CancellationToken token) {
  if (!Record().isOpen) co_return;
  // Taken before ShowState overwrites the flag. An arena that was already shown as completed keeps
  // its cup bar still, but its win rewards fly all the same.
  const bool wasComplete = isCompleteShown;
  if (!wasComplete) AnimateCups();
  Fly_WIN(Row());
  co_await Delay(kCupBarSeconds, token);
  // Goes on only for the win that completes the arena: the page changes its state, and half a
  // second later the bonus flies.
  if (wasComplete || !Record().isComplete) co_return;

  ShowState();
  co_await Delay(0.5f, token);
  Fly_Complete(Row());
  co_await Delay(1.5f, token);
}

Task M_Arena::ArenaLoss(CancellationToken token, bool isLossAuto) {
  // An automatic loss sends no keys, so on a completed page, where the cups stay still too, there
  // is nothing to play or wait for.
  if (!Record().isOpen || (isCompleteShown && isLossAuto)) co_return;
  if (!isCompleteShown) AnimateCups();
  if (!isLossAuto) Fly_LOSS(Row());
  co_await Delay(kCupBarSeconds, token);
}

// The label follows the moving bar: at 0.5 of 40 cups it reads 20. The end writes the booked count
// itself, since the value worked back from the bar is rounded.
void M_Arena::AnimateCups() {
  tween::SliderValue(*mySlider_cup, ShareOf(Record().countCurrentCup, Row().countCup_max), kCupBarSeconds)
      .OwnedBy(*this)
      .OnUpdate([this] { ShowCups(RoundToInt(mySlider_cup->Value() * Row().countCup_max)); })
      .OnComplete([this] { ShowCups(Record().countCurrentCup); });
}

void M_Arena::Fly_WIN(const ArenaTable& arenaTable) {
  Fly(kGems, arenaTable.Win_Gem);
  Fly(kHammers, HammersForWin(arenaTable));
  Fly(kKeys, arenaTable.Win_Key);
}

void M_Arena::Fly_LOSS(const ArenaTable& arenaTable) { Fly(kKeys, KeysForLoss(arenaTable)); }

void M_Arena::Fly_Complete(const ArenaTable& arenaTable) {
  const int gems = GemsForCompletion(arenaTable), hammers = HammersForCompletion(arenaTable);
  // The amount is passed a second time as the part to release on landing. Fly_WIN leaves that at
  // 0, so its landings release nothing extra.
  Fly(kGems, gems, gems);
  Fly(kHammers, hammers, hammers);
}

void M_Arena::Fly(const Currency& currency, int amount, int shownOnLanding) {
  constexpr int kMostParticles = 20;
  const auto fly = uiFlyManager->CreateFly(currency.fly);
  // Only the number of particles is capped: 50 gems fly as 20, while the amount released on
  // landing stays whole.
  fly->countFly = std::min(amount, kMostParticles);
  // Adding 0 still tells the counter, which only now may show the new amount.
  fly->callback = [page = Ref(*this), key = currency.key, shownOnLanding] {
    // The lock is lifted and the held-back amount released before the counter is told, so that it
    // reads the new state.
    page->m_ActMM->isLockUpdateInfoRes = false;
    page->m_ActMM->ReleaseHeldBack(key, shownOnLanding);
    page->dataMainManager->PlusDataMain(key, 0, true);
  };
  fly->DoShow__pixel(node().Position())
      .DoFlyRandom(0.5f, 0.02f, 0.06f)
      .DoDelay(0.2f)
      .DoFlyTarget_pixel(0.5f, currency.counter)
      .Play_andDestroy();
}

}  // namespace game

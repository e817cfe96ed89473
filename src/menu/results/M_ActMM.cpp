/*
 * Settles a finished match when the menu starts, then shows what it brought. StartAct1 reads the
 * outcome from the hand-over keys and plays its sequence, or turns the carousel to the best arena
 * when there is none. A sequence reads the old values, books every result, waits for the save, and
 * only then animates from old to new. Amounts that are booked but not yet to be seen sit in the
 * held-back maps, which the Shown methods subtract. Outside a sequence, changes of cups or
 * experience move the bars directly.
 */
#include "menu/results/M_ActMM.h"

#include <limits>

#include "data/Scenes.h"
#include "data/files/SaveJournal.h"
#include "data/progress/HandOver.h"
#include "engine/platform/Platform.h"
#include "match/flow/ConfigManager.h"
#include "menu/chests/M_ChestMM.h"
#include "menu/leagues/M_liga.h"
#include "menu/profile/M_Experience.h"

namespace game {
namespace {

using enum DataMainPeremen;

constexpr float kFadeSeconds = 0.3f;
// Serves both as the length of a bar's run and as the pause that waits for it, so the two stay in
// step.
constexpr float kBarSeconds = 1;
// The player's level from which a win shows the experience bar, and the league board.
constexpr int kExperienceLevel = 3;
constexpr int kRanksLevel = 4;
// What the top bar shows.
constexpr DataMainPeremen kResources[] = {Meta_Gem, Meta_hamer, Meta_key};

// An amount that returns to zero loses its entry: adding 5 and later -5 leaves nothing behind.
template <class Key>
void AddHeld(std::map<Key, int>& held, Key key, int amount) {
  if (amount != 0 && (held[key] += amount) == 0) held.erase(key);
}

}  // namespace

Task M_ActMM::StartAct1() {
  cts.Renew();
  // The short board after a win is cut from this list, and a change of league keeps a copy of it,
  // so it has to be filled before any booking.
  if (dataLigaMM->Get_listLiderSave().empty()) dataLigaMM->Set_LiderBoard(Progress(Meta_lvlLiga));
  const Outcome outcome = PendingOutcome();
  return outcome == Outcome::None ? ShowBestArena() : PlaySequence(outcome, Progress(GAME_numberArena));
}

// A match that started but has no end counts as abandoned, and so does one that ended with neither
// reward flag set. The win flag is asked first and decides if both are set.
M_ActMM::Outcome M_ActMM::PendingOutcome() const {
  const auto isSet = [this](DataMainPeremen flag) { return dataMainManager->Get<bool>(flag); };
  if (!isSet(GAME_isPlayStart) || !IsArena(Progress(GAME_numberArena))) return Outcome::None;
  if (!isSet(GAME_isPlayEnd)) return Outcome::Abandoned;
  if (isSet(GAME_isHaveReward_win)) return Outcome::Win;
  return isSet(GAME_isHaveReward_loss) ? Outcome::Loss : Outcome::Abandoned;
}

// An arena that the tables no longer hold would stop its sequence with the menu covered, at every start.
bool M_ActMM::IsArena(int numberArena) const {
  const auto& rows = dataArenaMM->arenaTableS;
  return numberArena != kNoArena && dataArenaMM->Get_ArenaSave(numberArena) &&
         std::ranges::any_of(rows,
                             [numberArena](const ArenaTable& row) { return row.numberArena == numberArena; });
}

Task M_ActMM::PlaySequence(Outcome outcome, int numberArena) {
  for (const auto& group :
       {canvasGroup_Experience, canvasGroup_Arena, canvasGroup_MainButton, canvasGroup_Chest})
    group->opacity = 0;
  // Set before the first wait, so that Do does not animate the changes the booking makes. The
  // sequence plays those itself, at its own time.
  isLockUpdate = isLockUpdateInfoRes = true;
  co_await NextFrame(cts.Token());

  const Ref<SceneState> layer = node().GetBelow<SceneState>();
  sceneStateManager->Push(*layer);
  if (outcome == Outcome::Win) co_await StartAct_WIN(numberArena);
  if (outcome == Outcome::Loss) co_await StartAct_LOSS(numberArena);
  if (outcome == Outcome::Abandoned) co_await StartAct_LOSS_AUTO(numberArena);
  sceneStateManager->Pop(*layer);
  isLockUpdate = isLockUpdateInfoRes = false;
}

Task M_ActMM::ShowBestArena() {
  // Clears the keys of a match that PendingOutcome turned down too, so that they do not linger
  // into the next start.
  ResetHandOver(*dataMainManager);
  m_ArenaMM->Init(BestArenaPage());
  // The carousel takes until then to put its first page in place.
  co_await NextFrame(cts.Token());
  co_await NextFrame(cts.Token());
  co_await TRY_ArenaOpen();
}

// Goes from the last save to the first and skips arenas that are closed or cost more gems than the
// player has. The first unfinished one wins, or else the first finished one met. With 1 to 3
// finished and 4 open, the result is page 3; if 4 is too dear, it is page 2. With no match it is
// page 0.
int M_ActMM::BestArenaPage() const {
  int highestCompleted = 0;
  for (const ArenaSave& arena : dataArenaMM->Get_list_ArenaSave() | std::views::reverse) {
    if (!arena.isOpen || dataArenaMM->Get_Enter_Gem(arena.numberArena) > Progress(Meta_Gem)) continue;
    if (!arena.isComplete) return arena.numberArena - 1;
    if (highestCompleted == 0) highestCompleted = arena.numberArena;
  }
  return std::max(highestCompleted - 1, 0);
}

Task M_ActMM::StartAct_WIN(int numberArena) {
  const ArenaTable& arena = dataArenaMM->Get_ArenaTable(numberArena);
  // This and the values below are read before BookWin, which changes the record, the cups and the
  // experience. The show needs them as they were.
  const bool wasComplete = RecordOf(*dataArenaMM, numberArena).isComplete;
  const int level = Progress(nLevel);
  const int cupsBefore = Progress(Meta_CupCurent), experienceBefore = Progress(Meta_Experience);
  m_ArenaMM->Init(numberArena - 1);
  const WinBooking booked = BookWin(arena, wasComplete);
  co_await UntilBooked();

  // A win in an arena already complete brings no cups, so there would be no move to show.
  if (!wasComplete && level >= kRanksLevel) co_await ShowWindow(TypeWind::Meta_RanksMini, cupsBefore);
  // From here on BoardShown gives the stored board again. Dropping the copy earlier would put the
  // new league's rows into the window just closed.
  boardBefore.reset();
  co_await ShowLeagueBar(cupsBefore);
  if (level >= kExperienceLevel) co_await ShowExperienceBar(experienceBefore);

  co_await FadeIn({canvasGroup_Arena});
  co_await m_ArenaMM->Get_MArena(numberArena - 1).ArenaWin(cts.Token());
  // A failed completion chest is reported only here, after the rest of the win has been booked and
  // the arena's show has run.
  if (booked.completionChestError) std::rethrow_exception(booked.completionChestError);
  if (booked.completionChest) co_await ShowCompletionChest(arena, *booked.completionChest);

  co_await FadeIn({canvasGroup_Chest});
  if (booked.chestPlace) {
    m_ChestMM->ShowArrival(*booked.chestPlace);
    co_await Pause(2);
  }
  co_await TRY_ArenaOpen();
  co_await FadeIn({canvasGroup_MainButton});
}

// Plays both kinds of loss. An abandoned match costs cups like any other, but it brings no keys or
// experience, so its experience bar does not run.
Task M_ActMM::PlayLoss(int numberArena, bool isAbandoned) {
  const ArenaTable& arena = dataArenaMM->Get_ArenaTable(numberArena);
  const int cupsBefore = Progress(Meta_CupCurent), experienceBefore = Progress(Meta_Experience);
  m_ArenaMM->Init(numberArena - 1);
  BookLoss(arena, isAbandoned);
  co_await UntilBooked();

  co_await ShowLeagueBar(cupsBefore);
  if (!isAbandoned) co_await ShowExperienceBar(experienceBefore);
  // After an abandoned match this is the first time the experience group appears. Otherwise
  // ShowExperienceBar has already faded it in.
  co_await FadeIn({canvasGroup_Experience, canvasGroup_Arena});
  co_await m_ArenaMM->Get_MArena(numberArena - 1).ArenaLoss(cts.Token(), isAbandoned);
  co_await FadeIn({canvasGroup_MainButton, canvasGroup_Chest});
}

// Everything a win brings lands in one go with the cleared keys, across all the files it touches, so
// that no restart books it twice or in part. A win chest that finds no free place is lost.
M_ActMM::WinBooking M_ActMM::BookWin(const ArenaTable& arena, bool wasComplete) {
  WinBooking booked;
  ArenaSave& record = RecordOf(*dataArenaMM, arena.numberArena);
  // Every lookup and draw comes before the first change, in the order the booking meets them: the
  // completion chest, the board of a new league, and the cards of the chest's parcels. The tables refuse
  // a chest row that cannot be drawn from as they load; should one come all the same, it costs only that
  // chest.
  std::optional<ChestRoll> completionChest;
  try {
    // Asked ahead of the booking, while the record still stands as it was before this win.
    if (CompletesWith(record, arena))
      completionChest = RollChest(dataChestMM->Get_ChestTable(ChestForCompletion(arena)));
  } catch (const Error&) {
    booked.completionChestError = std::current_exception();
  }
  // DrawLeagueAfter adds the won cups itself, so it must run before they are booked, or they would
  // count twice.
  std::optional<NewLeague> newLeague = wasComplete ? std::nullopt : DrawLeagueAfter(arena.countCup_win);
  std::optional<ChestPrize> completionPrize;
  if (completionChest) completionPrize = DrawChest(*completionChest, *cardSaver);

  // An error takes the booking back from the stores, and what it holds back for the show with it: that
  // first, so that the stores' notices of the way back meet the screen as it was.
  const auto shownBefore = std::tuple(heldBack, heldBackPoints, heldBackLevels, boardBefore);
  // Declared outside the try block, so it is still alive while the handler restores the maps, and
  // is destroyed only as the error leaves the method.
  SaveTogether together;
  try {
    Book(STAT_countWin, 1);
    Book(Meta_Gem, arena.Win_Gem);
    Book(Meta_hamer, HammersForWin(arena));
    Book(Meta_key, arena.Win_Key);
    Book(Meta_Experience, ExperienceForWin(wasComplete));
    // Cups, league and arena progress move only until the arena is complete. Later wins still
    // bring gems, hammers, keys, experience and a chest.
    if (!wasComplete) {
      Book(Meta_CupCurent, arena.countCup_win);
      Book(Meta_CupOnlyPlus, arena.countCup_win);
      if (newLeague) StoreLeague(std::move(*newLeague));
      if (BookArenaWin(record, arena)) BookCompletion(arena, completionPrize, booked);
      dataArenaMM->Save_ArenaSave();
    }
    booked.chestPlace = m_ChestMM->BookChest(arena.Win_lvlChest);
    ResetHandOver(*dataMainManager);
  } catch (...) {
    std::tie(heldBack, heldBackPoints, heldBackLevels, boardBefore) = shownBefore;
    m_ChestMM->CancelArrival();
    throw;
  }
  return booked;
}

// The bonus shows as its flies land, the chest's prizes as its window opens.
void M_ActMM::BookCompletion(const ArenaTable& arena, const std::optional<ChestPrize>& chest,
                             WinBooking& booked) {
  BookHeldBack(Meta_Gem, GemsForCompletion(arena));
  BookHeldBack(Meta_hamer, HammersForCompletion(arena));
  if (!chest) return;
  const ChestPrize& prize = booked.completionChest.emplace(*chest);
  GrantChest(prize, *dataMainManager, *cardSaver);
  // Added to what is held already, so that bonus and chest can be released separately. With 20
  // gems held and 15 in the chest, 35 stay hidden until the chest's window releases its 15.
  heldBack[Meta_Gem] += prize.roll.gems;
  heldBack[Meta_hamer] += prize.roll.hammers;
  // Adding rather than assigning lets two parcels of the same card sum up.
  for (int k = 0; k < ChestRoll::kParcels; ++k) heldBackPoints[prize.cards[k]] += prize.roll.parcels[k];
  cardSaver->Save();
}

void M_ActMM::BookLoss(const ArenaTable& arena, bool isAbandoned) {
  SaveTogether together;
  ArenaSave& record = RecordOf(*dataArenaMM, arena.numberArena);
  // Read before BookArenaLoss gets the record, so that experience and cups go by the state in
  // which the match was played.
  const bool isComplete = record.isComplete;
  Book(STAT_countLost, 1);
  if (!isAbandoned) {
    Book(Meta_key, KeysForLoss(arena));
    Book(Meta_Experience, ExperienceForLoss(isComplete));
  }
  if (!isComplete) Book(Meta_CupCurent, -arena.countCup_loss);
  BookArenaLoss(record, arena);
  dataArenaMM->Save_ArenaSave();
  // Belongs to the same batch as the loss, so that a restart cannot count it again.
  ResetHandOver(*dataMainManager);
}

// The cups as the win leaves them, as the progress store would count them: at most the largest number.
std::optional<M_ActMM::NewLeague> M_ActMM::DrawLeagueAfter(int cupsWon) const {
  constexpr std::int64_t kMostCups = std::numeric_limits<int>::max();
  // The sum is made in 64 bits, because near the largest int it would overflow before the clamp
  // could act.
  const auto cups = static_cast<int>(
      std::clamp(std::int64_t{Progress(Meta_CupCurent)} + cupsWon, std::int64_t{0}, kMostCups));
  const int league = LeagueOf(*dataLigaMM, cups).lvlLiga;
  if (league == Progress(Meta_lvlLiga)) return std::nullopt;
  // The board is only drawn here. The stores stay untouched until StoreLeague.
  return NewLeague{league, dataLigaMM->Draw_LiderBoard(league)};
}

// The league's new board is shown only after the board of the league that the player leaves.
void M_ActMM::StoreLeague(NewLeague league) {
  dataMainManager->SetDataMain(Meta_lvlLiga, league.lvlLiga, false);
  // Must copy before the next line replaces the list.
  boardBefore = dataLigaMM->Get_listLiderSave();
  dataLigaMM->Set_LiderBoard(std::move(league.board));
}

// Nothing is shown before the booking is on the disk.
Task M_ActMM::UntilBooked() {
  co_await NextFrame(cts.Token());
  if (!IsEverythingSaved()) co_await UntilSaved(cts.Token());
}

// The prize is taken by value, so the coroutine keeps its own copy through the wait for the
// window.
Task M_ActMM::ShowCompletionChest(const ArenaTable& arena, ChestPrize prize) {
  m_ChestMM->ShowOpened(ChestForCompletion(arena), prize);
  heldBackPoints.clear();
  for (const auto& [key, amount] : {std::pair{Meta_Gem, prize.roll.gems}, {Meta_hamer, prize.roll.hammers}}) {
    // Released before the redraw, which would otherwise still find the old amount.
    ReleaseHeldBack(key, amount);
    Reshow(key);
  }
  co_await UntilClosed(TypeWind::Meta_OpenChest);
}

// A stored 120 with 35 held back is shown as 85. A negative entry, left by spending, raises the
// shown value instead.
int M_ActMM::Shown(DataMainPeremen key, int value) const {
  const auto held = heldBack.find(key);
  return held == heldBack.end() ? value : value - held->second;
}

// Works on a copy, so the stored card keeps its true values. If an upgrade takes a card from level
// 1 with 40 points to level 2 with 10, the held amounts are 1 and -30, and the card still shows as
// level 1 with 40.
CardSave M_ActMM::Shown(const CardSave& card) const {
  CardSave shown = card;
  if (const auto held = heldBackPoints.find(card.typeCard); held != heldBackPoints.end())
    shown.upgradePoints -= held->second;
  if (const auto held = heldBackLevels.find(card.typeCard); held != heldBackLevels.end())
    shown.lvlCard -= held->second;
  return shown;
}

void M_ActMM::ReleaseHeldBack(DataMainPeremen key, int amount) { AddHeld(heldBack, key, -amount); }

M_ActMM::Holdings M_ActMM::Holding() const {
  Holdings holdings;
  for (const DataMainPeremen key : kResources) holdings.resources[key] = Progress(key);
  for (const CardSave& card : cardSaver->Get_CardSaveS())
    holdings.cards[card.typeCard] = {card.lvlCard, card.upgradePoints};
  return holdings;
}

// Keeps showing the old amounts until a change is on the disk. The caller takes Holding before its
// change and calls this right after it. When nothing is waiting to be saved, there is nothing to
// hide.
void M_ActMM::HoldBackUntilSaved(const Holdings& before) {
  if (IsEverythingSaved()) return;
  Holdings gained = Holding();
  for (auto& [key, amount] : gained.resources) amount -= Lookup(before.resources, key);
  for (auto& [kind, card] : gained.cards) {
    const auto& [level, points] = Lookup(before.cards, kind);
    card.first -= level;
    card.second -= points;
  }
  HoldBack(gained, 1);
  // The same difference is taken off again later, not the whole entry, so that several changes
  // waiting at once each undo only their own part.
  AfterSaving(*this, [this, gained] { HoldBack(gained, -1); });
}

// A sign of 1 hides the amounts and -1 brings them out. Both ways must get the same gained values,
// or a remainder would stay in the maps.
void M_ActMM::HoldBack(const Holdings& gained, int sign) {
  for (const auto& [key, amount] : gained.resources) {
    if (amount == 0) continue;
    AddHeld(heldBack, key, sign * amount);
    Reshow(key);
  }
  bool hasCards = false;
  for (const auto& [kind, card] : gained.cards) {
    if (card == std::pair(0, 0)) continue;
    AddHeld(heldBackLevels, kind, sign * card.first);
    AddHeld(heldBackPoints, kind, sign * card.second);
    hasCards = true;
  }
  // The tiles and the card window read the cards again when the saver tells them.
  if (hasCards) cardSaver->OnChangeCard.Notify();
}

const std::vector<LiderSave>& M_ActMM::BoardShown() const {
  return boardBefore ? *boardBefore : dataLigaMM->Get_listLiderSave();
}

Task M_ActMM::ShowLeagueBar(int cupsBefore) {
  constexpr float kWithNewLeagueSeconds = 2.5f;
  co_await Pause(kFadeSeconds);
  // The call starts the bar, and its answer picks the pause: 2.5 seconds after a rise, which
  // leaves time for the notice that follows the bar, or else just the bar's own second.
  co_await Pause(m_liga->UpdateLiga(kBarSeconds, cupsBefore) ? kWithNewLeagueSeconds : kBarSeconds);
}

Task M_ActMM::ShowExperienceBar(int experienceBefore) {
  co_await FadeIn({canvasGroup_Experience});
  const bool hasRisen = m_Experience->UpdateExperience(kBarSeconds, experienceBefore);
  co_await Pause(kBarSeconds);
  // A rise or a passed card point may have a window to wait for. If none is open by now, the
  // condition already holds.
  if (hasRisen) co_await UntilClosed(TypeWind::Meta_NewCard);
}

Task M_ActMM::ShowWindow(TypeWind window, int value) {
  windManager->OpenWind(window);
  // Comes after the opening. For the short board this call builds the rows and starts the glide.
  windManager->UpdateParam(window, value, 0);
  return UntilClosed(window);
}

Task M_ActMM::UntilClosed(TypeWind window) {
  co_await WaitUntil([this, window] { return !windManager->IsOpenWind(window); }, cts.Token());
}

// All the groups fade at once, and the returned delay lasts just as long, so awaiting it waits for
// the fade. Without co_await the caller would run on at once.
Delay M_ActMM::FadeIn(std::initializer_list<Ref<CanvasGroup>> groups) {
  for (const Ref<CanvasGroup>& group : groups) tween::Fade(*group, 1, kFadeSeconds);
  return Pause(kFadeSeconds);
}

Task M_ActMM::TRY_ArenaOpen() {
  // A copy of the list, so that the loops do not depend on the original staying unchanged during
  // the pauses.
  const std::vector<Ref<M_Arena>> pages = m_ArenaMM->list_M_Arena;
  // Each arena adds to the sum of those before it: steps of 0, 10 and 15 cups give thresholds of
  // 0, 10 and 25.
  int needCupForOpen = 0;
  for (const Ref<M_Arena>& page : pages) {
    needCupForOpen += dataArenaMM->Get_ArenaTable(page->nomerArena).plusCup_forOpenArena;
    page->Update_needCupForOpen(needCupForOpen);
  }
  for (const Ref<M_Arena>& page : pages) {
    if (!page->isNeedOpen || page->isOpen) continue;
    m_ArenaMM->snapfolioRect->GotoPage(page->indexArena);
    co_await Pause(1);
    page->OpenArena();
    co_await Pause(0.5f);
  }
}

void M_ActMM::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue& oldValue,
                 const DataMainValue&) {
  constexpr float kRefreshDelay = 0.1f;
  if (isLockUpdate || (key != Meta_Experience && key != Meta_CupCurent)) return;
  // The old value is copied out now, because the reference may be gone when the delayed call runs.
  // The target is read only then: after 10 to 20 to 30 cups within the delay, both runs aim at 30.
  const auto refresh = [this, key, from = Unbox<int>(oldValue)] {
    key == Meta_Experience ? m_Experience->UpdateExperience(kBarSeconds, from)
                           : m_liga->UpdateLiga(kBarSeconds, from);
  };
  tween::DelayedCall(*this, kRefreshDelay, refresh, TimeBase::Unscaled);
}

// Stands in for a played match: it takes the entry fee and sets the hand-over keys so that
// PendingOutcome finds a win or a loss. It does nothing if the current arena is closed or too
// dear.
void M_ActMM::DEBAG_WIN(bool isWin) {
  constexpr std::int64_t kSkippedTicks = 30 * 60 * kTicksPerSecond;
  const M_Arena& page = m_ArenaMM->Get_MArenaCurent();
  const int fee = dataArenaMM->Get_Enter_Gem(page.nomerArena);
  if (!page.isOpen || Progress(Meta_Gem) < fee) return;

  SaveTogether together;
  Book(Meta_Gem, -fee);
  dataMainManager->SetDataMain(GAME_numberArena, page.nomerArena, false);
  dataMainManager->SetDataMain(GAME_isPlayStart, true, false);
  dataMainManager->SetDataMain(GAME_isPlayEnd, true, false);
  dataMainManager->SetDataMain(GAME_isHaveReward_win, isWin, false);
  dataMainManager->SetDataMain(GAME_isHaveReward_loss, !isWin, false);
  configManager->SetGEME_END(isWin);

  for (ChestPlaceSave& place : dataChestMM->Get_list_ChestPlaceSave()) {
    // Moving the start back by half an hour makes a chest that is being opened count that much
    // more time as passed.
    if (place.Holds(StatusChest::processOpen)) place.have_timeStartOpen -= kSkippedTicks;
  }
  dataChestMM->Save_ChestSave(false);
  // The scene changes only after the save, so that the keys are on the disk before this menu goes
  // away.
  AfterSaving(*this, [this] { sceneManager->LoadSceneAsync(kBeginScene); });
}

}  // namespace game

/*
 * Works through the menu with taps and swipes, reading the game's saved state to decide what to
 * tap next. ReachNextMatch clears the windows, then handles chests, cards and the arena in that
 * order. Gems pay for both upgrades and entry, so the arena is chosen from what the upgrades
 * leave. The loops end when the state they watch changes, and their waits go through Seat, whose
 * patience bounds them.
 */
#include "playtest/players/MenuPlayer.h"

#include "data/Scenes.h"
#include "data/chests/DataChestMM.h"
#include "menu/arenas/M_ArenaMM.h"
#include "menu/cards/UpgradeRule.h"
#include "menu/chests/ChestRules.h"

namespace playtest {

using namespace game;

namespace {

constexpr double kGlanceSeconds = 0.5;
constexpr double kGlideSeconds = 1.5;
constexpr int kSwipeFrames = 30;
constexpr int kChestPlaces = 4;

// The top bar answers only while nothing lies over it.
void DismissWindows(Seat& seat) {
  while (!seat.Sees("settings")) {
    // The second button is tried only if the first cannot be reached, and the extra wait comes
    // only if both fail, since a successful Press waits by itself.
    if (!seat.Press("continue") && !seat.Press("close")) seat.Wait(kGlanceSeconds);
  }
}

// In shares of the screen.
void Swipe(Seat& seat, Vec2 from, Vec2 to) {
  seat.finger().Drag(from * ScreenSize(), to * ScreenSize(), kSwipeFrames);
  seat.Wait(kGlideSeconds);
}

void SeeToChests(Seat& seat) {
  auto& chests = seat.Service<DataChestMM>();
  for (int index = 0; index < kChestPlaces; ++index) {
    const ChestPlaceSave& place = PlaceAt(chests, index);
    if (!place.isHaveChest) continue;
    const bool hasKeys =
        seat.Progress(DataMainPeremen::Meta_key) >= chests.Get_ChestTable(place.have_lvlChest).keyForOpen;
    seat.Press(fmt::format("chest{}", index));
    // Keys are spent only when there is no unlock button to press. If neither button answers,
    // DismissWindows still clears what the tap on the chest opened.
    if (!seat.Press("unlock") && hasKeys) seat.Press("open_for_keys");
    DismissWindows(seat);
  }
}

// Gives the first card in table order that the gems can pay for, or null. It is asked again after
// each upgrade, because the gems have changed by then.
const CardSave* CardToUpgrade(Seat& seat) {
  auto& cards = seat.Service<CardSaver>();
  for (const CardTable& row : cards.Get_CardTableALL()) {
    const CardSave& card = cards.Get_CardSave(row.typeCard);
    if (row.isCanProkachka && CanUpgrade(card, seat.Progress(DataMainPeremen::Meta_Gem))) return &card;
  }
  return nullptr;
}

// The collection is in the order of the table, so it is only ever scrolled down.
void UpgradeCards(Seat& seat) {
  if (!CardToUpgrade(seat)) return;
  seat.Press("tab_cards");
  while (const CardSave* card = CardToUpgrade(seat)) {
    const int level = card->lvlCard;
    while (!seat.Press(fmt::format("card_{}", card->typeCard))) Swipe(seat, {0.5f, 0.4f}, {0.5f, 0.6f});
    seat.Press("upgrade");
    DismissWindows(seat);
    // `card` points at the live save while `level` is a copy, so the two differ only if the
    // upgrade took effect. Noting progress without that check would let a failing upgrade repeat
    // forever.
    if (card->lvlCard > level) seat.NoteProgress();
  }
  seat.Press("tab_battle");
}

int BestArenaPage(Seat& seat) {
  auto& arenas = seat.Service<DataArenaMM>();
  std::optional<int> best;
  for (const ArenaSave& arena : arenas.Get_list_ArenaSave()) {
    const bool isAffordable =
        arenas.Get_Enter_Gem(arena.numberArena) <= seat.Progress(DataMainPeremen::Meta_Gem);
    // A later match replaces an earlier one, so the last arena in the list that passes wins. Pages
    // count from zero: arena 4 is page 3.
    if (arena.isOpen && !arena.isComplete && isAffordable) best = arena.numberArena - 1;
  }
  if (!best) throw Error("no arena can be entered");
  return *best;
}

void EnterArena(Seat& seat) {
  const int page = BestArenaPage(seat);
  // The current page is read again after each swipe, so one that did not turn the page is simply
  // repeated. From page 1 to page 3 the difference is 2, and the finger goes from 0.8 of the width
  // to 0.2.
  while (const int pagesAhead = page - seat.Service<M_ArenaMM>().indexArenaCurent) {
    const float reach = pagesAhead > 0 ? 0.3f : -0.3f;
    Swipe(seat, {0.5f + reach, 0.55f}, {0.5f - reach, 0.55f});
  }
  seat.Press("play");
}

}  // namespace

void ReachNextMatch(Seat& seat) {
  while (seat.SceneIndex() != kMatchScene && seat.SceneIndex() != kMenuScene) seat.Wait(kGlanceSeconds);
  if (seat.SceneIndex() == kMatchScene) return;

  seat.Wait(kGlideSeconds);
  DismissWindows(seat);
  // Arenas may still be opening.
  seat.Wait(2 * kGlideSeconds);
  // Windows that came up during the three seconds above would cover the chests.
  DismissWindows(seat);
  SeeToChests(seat);
  UpgradeCards(seat);
  EnterArena(seat);
  while (seat.SceneIndex() != kMatchScene) seat.Wait(kGlanceSeconds);
}

void EnterMatch(Seat& seat) {
  seat.Press("tab_battle");
  EnterArena(seat);
  while (seat.SceneIndex() != kMatchScene) seat.Wait(kGlanceSeconds);
}

}  // namespace playtest

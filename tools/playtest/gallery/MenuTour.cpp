/*
 * Plays three scripted visits to the menu and photographs them: a tour of the windows, then the
 * sequences that follow a won and a lost match. TourMenu pairs a function that prepares the
 * player's save with one that drives the screens, and the shots rely on the exact state prepared.
 * Steps run strictly in order, since a tap assumes the window that the previous step left open.
 * Waits go by conditions or texts where the game decides the moment, and by seconds where
 * something on screen has to settle.
 */
#include "data/Scenes.h"
#include "data/arenas/DataArenaMM.h"
#include "data/chests/DataChestMM.h"
#include "framework/windows/WindManager.h"
#include "menu/cards/OpenCardMM.h"
#include "menu/chests/UI_Wind_OpenChest.h"
#include "menu/results/M_ActMM.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;
using enum DataMainPeremen;
using Values = std::initializer_list<std::pair<DataMainPeremen, DataMainValue>>;

void SetAll(Node& run, Values values) {
  auto& progress = *run.Resolve<IDataMainManager>();
  for (const auto& [key, value] : values) progress.SetDataMain(key, value, false);
}

// Slot 0 holds a chest that is ready to open, while slots 1 and 2 get theirs through AddChest.
// ShootWindows taps chest1 and chest0 and depends on that split.
void AfterSomeDays(Node& run) {
  SetUpThePlayer(run);
  auto& arenas = *run.Resolve<DataArenaMM>();
  for (int arena = 1; arena < kPlayersArena; ++arena) {
    arenas.Get_ArenaSave(arena)->isOpen = true;
    arenas.Get_ArenaSave(arena)->isComplete = true;
  }
  arenas.Get_ArenaSave(kPlayersArena)->isOpen = true;
  arenas.Get_ArenaSave(kPlayersArena)->countCurrentCup = 44;
  auto& chests = *run.Resolve<DataChestMM>();
  *chests.Get_ChestPlaceSave(0) = {
      .isHaveChest = true, .have_lvlChest = 3, .have_statusChest = StatusChest::needOpen};
  chests.Get_ChestPlaceSave(1)->AddChest(2);
  chests.Get_ChestPlaceSave(2)->AddChest(4);
  auto& cards = *run.Resolve<CardSaver>();
  // The points step by 5 modulo 13, so the cards in table order get 0, 5, 10, 2, 7, 12 and so on,
  // never more than 12. The knight's 14 has to be set after this loop, or it would be overwritten.
  for (int count = 0; const CardTable& card : cards.Get_CardTableALL())
    cards.Get_CardSave(card.typeCard).upgradePoints = count++ * 5 % 13;
  cards.Get_CardSave(TypeCard::Human_Unit_Knight).upgradePoints = 14;
}

// The same player weeks before: the win that completes the first arena and reaches the second league.
void AfterAWin(Node& run) {
  SetUpThePlayer(run);
  // The 40 cups are written here for the player and again below for arena 1, so change both
  // together.
  SetAll(run, {{nLevel, 4},
               {Meta_lvlLiga, 1},
               {STAT_countWin, 2},
               {STAT_countLost, 1},
               {Meta_CupCurent, 40},
               {Meta_CupOnlyPlus, 40},
               {Meta_Experience, 40},
               {GAME_numberArena, 1},
               {GAME_isPlayStart, true},
               {GAME_isPlayEnd, true},
               {GAME_isHaveReward_win, true}});
  run.Resolve<DataArenaMM>()->Get_ArenaSave(1)->countCurrentCup = 40;
}

// Builds on AfterSomeDays, so the lost match belongs to the arena that already holds 44 cups.
void AfterALoss(Node& run) {
  AfterSomeDays(run);
  SetAll(run, {{GAME_numberArena, kPlayersArena},
               {GAME_isPlayStart, true},
               {GAME_isPlayEnd, true},
               {GAME_isHaveReward_loss, true}});
}

bool IsChestOpen(Visit& visit) { return visit.Service<IWindManager>().IsOpenWind(TypeWind::Meta_OpenChest); }

// After the prizes one at a time, the summary shows them all at once.
bool ShowsEveryPrize(Visit& visit) {
  const auto& window = visit.runtime().tree().CurrentScene()->GetBelow<UI_Wind_OpenChest>(Reach::All);
  // Rewards with amount 0 are passed over; waiting for a group that has nothing to show could keep
  // the caller's loop going forever.
  return std::ranges::all_of(window.rewards, [](const UI_Wind_OpenChest::Reward& reward) {
    return reward.amount == 0 || reward.group->node().IsActiveInHierarchy();
  });
}

// Does nothing when the window is already shut. A failed press lets 0.2 seconds pass before the
// next look, so the loop moves the game on instead of spinning in place.
void TapThroughChest(Visit& visit) {
  while (IsChestOpen(visit)) {
    if (!visit.Press("continue")) visit.Wait(0.2);
  }
}

void ShootWindows(Visit& visit) {
  // Taps the buttons in order, then takes the picture; an empty list photographs the screen as it
  // stands.
  const auto shoot = [&](std::initializer_list<std::string_view> buttons, std::string_view name) {
    visit.Tap(buttons);
    visit.Shoot(fmt::format("menu_{}", name));
  };
  visit.AwaitScene(kMenuScene);
  visit.Wait(2);
  shoot({"chest1"}, "chest_locked");
  shoot({"unlock"}, "battle");
  shoot({"chest1"}, "chest_unlocking");
  shoot({"close", "arena_info"}, "arena_info");
  // Once the chest has dropped in and stands whole.
  visit.Tap({"close", "chest0"});
  visit.Wait(1);
  visit.Shoot("menu_chest_opening");
  shoot({"continue"}, "chest_prize");
  while (!ShowsEveryPrize(visit)) {
    if (!visit.Press("continue")) visit.Wait(0.2);
  }
  visit.Wait(0.6);
  shoot({}, "chest_summary");
  TapThroughChest(visit);
  visit.Wait(3);

  shoot({"tab_cards"}, "cards");
  shoot({"card_Human_Unit_Knight"}, "card");
  shoot({"close", "tab_events"}, "events");
  shoot({"tab_ranks"}, "ranks");
  shoot({"tab_battle", "profile"}, "profile");
  shoot({"avatars"}, "avatars");
  shoot({"close", "name"}, "name");
  shoot({"close", "close", "settings"}, "settings");
  visit.Tap({"close"});

  // The card is marked as not open first, so that DoOpenCard presents it as a new one.
  visit.Service<CardSaver>().Get_CardSave(TypeCard::Orc_Unit_Imp).isOpenCard = false;
  visit.Service<OpenCardMM>().DoOpenCard(TypeCard::Orc_Unit_Imp);
  visit.AwaitText("Continue", 0.5);
  shoot({}, "new_card");
  // The network goes down before play is tapped, and once it is back the search is photographed
  // without another tap.
  visit.platform().isNetworkReachable = false;
  shoot({"continue", "play"}, "offline");
  visit.platform().isNetworkReachable = true;
  visit.Wait(1.2);
  shoot({}, "searching");
  // The opponent that the search finds is the one whom the match shows.
  visit.AwaitScene(kMatchScene);
  visit.Await([&] { return visit.Service<IWindManager>().IsOpenWind(TypeWind::top); }, 1);
  shoot({}, "opponent_found");
}

void ShootWinSequence(Visit& visit) {
  const auto shootAt = [&](std::string_view text, double thenSeconds, std::string_view name) {
    visit.AwaitText(text, thenSeconds);
    visit.Shoot(fmt::format("after_win_{}", name));
  };
  visit.AwaitScene(kMenuScene);
  visit.Wait(1.5);
  visit.Shoot("after_win_1_ranks");
  shootAt("New league!", 0.6, "2_league");
  // The arena page stands dimmed until its turn, and the rewards fly soon after it has come up.
  const auto& act = visit.runtime().tree().CurrentScene()->GetBelow<M_ActMM>(Reach::All);
  // The rewards on their way from the island to their counters.
  visit.Await([&] { return act.canvasGroup_Arena->opacity >= 1; }, 0.9);
  visit.Shoot("after_win_3_rewards");
  shootAt("Completed", 0.4, "4_completed");
  // The chest window has to be up before TapThroughChest, which would return at once if it were
  // still shut.
  visit.Await([&] { return IsChestOpen(visit); });
  TapThroughChest(visit);
  shootAt("Arena 2", 0.6, "5_next_arena");
  visit.Await([&] { return visit.Sees("settings"); }, 1);
  visit.Shoot("after_win_6_unlocked");
}

// While the arena's cups go down and a third of the victory's keys fly to their counter.
void ShootLossSequence(Visit& visit) {
  visit.AwaitScene(kMenuScene);
  const auto& act = visit.runtime().tree().CurrentScene()->GetBelow<M_ActMM>(Reach::All);
  visit.Await([&] { return act.canvasGroup_Arena->opacity >= 1; }, 0.8);
  visit.Shoot("after_loss");
}

}  // namespace

void TourMenu(Album& album) {
  Visit::Make(album, AfterSomeDays, ShootWindows);
  Visit::Make(album, AfterAWin, ShootWinSequence);
  Visit::Make(album, AfterALoss, ShootLossSequence);
}

}  // namespace playtest

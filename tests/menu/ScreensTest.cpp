/*
 * Takes the menu through its screens at several display heights and fails on any visible text that
 * is cut, leaving a screenshot of each screen checked. The stores are filled first, then the menu
 * is entered, and from there Visit follows buttons while Await follows texts that appear by
 * themselves. Both end in Check. One test tours the menu with wide values, and the others follow
 * the sequences after a win and a loss.
 */
#include "menu/MenuTest.h"
#include "menu/cards/CardWindows.h"
#include "menu/cards/OpenCardMM.h"

namespace game {
namespace {

// Walks through every screen on a display of the given height.
class Screens : public MenuTest, public testing::WithParamInterface<int> {
 protected:
  Screens() {
    // The base constructor has already launched the game at the default height, so it is launched
    // again once the height is set.
    platform.screenSize.y = GetParam();
    LaunchPastTutorial();
  }

  // The first shot of the tour at height 960 is named 960_00_chest1.
  void Check(const std::string& screen) {
    for (const VisibleText& seen : VisibleTexts()) EXPECT_FALSE(seen.isCut) << screen << ": " << seen.text;
    Shoot(Format("{0}_{1:00}_{2}", GetParam(), shots++, screen));
  }
  // Only the screen after the last button is checked, and it gives the shot its name, so the list
  // must not be empty.
  void Visit(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) Touch(button);
    Check(std::data(buttons)[buttons.size() - 1]);
  }
  // The text has to equal a whole visible text. The extra seconds let the screen move on to the
  // moment worth checking. A failed wait leaves only this helper, and the test carries on.
  void Await(std::string_view text, double thenSeconds, const std::string& screen) {
    ASSERT_TRUE(RunUntil([&] { return Shows(text); })) << text;
    Seconds(thenSeconds);
    Check(screen);
  }

  // Numbers the shots in the order taken. The tests start at 0, 50 and 70, which keeps their file
  // names apart.
  int shots = 0;
};

TEST_P(Screens, NoTextIsCutWithALongNameAndLargeAmounts) {
  Set(Meta_namePL, "WWWmighty_Warden");
  for (const auto key : {Meta_Gem, Meta_hamer, Meta_key, Meta_Experience, STAT_countWin}) Set(key, 888'888);
  Set(STAT_countLost, 444'444);
  Set(Meta_CupCurent, 1380);
  Set(Meta_lvlLiga, 7);
  Arena(3).countCurrentCup = 48;
  OpenArenas(3);
  Place(0) = {.isHaveChest = true, .have_lvlChest = 3, .have_statusChest = StatusChest::needOpen};
  Place(1).AddChest(5);
  Place(2).AddChest(4);
  Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).upgradePoints = 14;
  // Closed here so that it can be opened as a new card near the end of the tour.
  Service<CardSaver>().Get_CardSave(TypeCard::Orc_Unit_Imp).isOpenCard = false;
  Enter();

  Visit({"chest1"});
  Visit({"unlock"});
  Visit({"chest2"});
  Visit({"close", "arena_info"});
  Visit({"close", "chest0", "continue", "continue"});
  for (int taps = 0; taps < 4; ++taps) Touch("continue");
  Await("Tap to continue", 0.5, "summary");
  TapThroughChest();
  Visit({"tab_cards"});
  Visit({"card_Human_Unit_Knight"});
  Scene().GetBelow<M_WindCard>().ClickChoose();
  Await("Choose a slot", 0.4, "slot");
  Visit({"close", "tab_events"});
  Visit({"tab_ranks"});
  Visit({"tab_battle", "profile"});
  Visit({"avatars"});
  Visit({"close", "name"});
  Visit({"close", "close", "settings"});
  Touch("close");
  Service<OpenCardMM>().DoOpenCard(TypeCard::Orc_Unit_Imp);
  Await("Continue", 0, "new_card");
  // Play is tapped with no network, and the search has to reach "VS" once it is back, without a
  // second tap.
  platform.isNetworkReachable = false;
  Visit({"continue", "play"});
  platform.isNetworkReachable = true;
  Await("VS", 0.4, "search");
}

TEST_P(Screens, NoTextIsCutInAWinSequence) {
  shots = 50;
  Set(nLevel, 4);
  for (const auto key : {Meta_CupCurent, Meta_CupOnlyPlus, Meta_Experience}) Set(key, 40);
  // From 40 cups a single win passes through the new league, the completed arena and the unlocking
  // of the next one.
  Arena(1).countCurrentCup = 40;
  HandOverWin(1);
  Enter();
  Await("Player10453", 1.5, "ranks_after_win");
  Await("New league!", 0.6, "new_league");
  Await("Arena 1", 0.9, "rewards");
  Await("Completed", 0.2, "completed");
  ASSERT_TRUE(RunUntil([&] { return IsOpen(TypeWind::Meta_OpenChest); }));
  TapThroughChest();
  Await("Empty", 0.5, "win_chest");
  Await("Arena 2", 0.6, "locked");
  FinishSequence();
  Check("unlocked");
}

TEST_P(Screens, NoTextIsCutInALossSequence) {
  shots = 70;
  const LigaTable first = LeagueOfCups(0);
  // One cup above the first league's top, so that the loss drops the player back into it.
  Set(Meta_CupCurent, first.maxCup + 1);
  Set(Meta_Experience, 150);
  Arena(1).countCurrentCup = 30;
  HandOver(1, true, true, false, true);
  Enter();
  Await(first.nameLiga, 1, "league_falls");
  Seconds(2.2);
  Check("cups_fall");
  FinishSequence();
  Check("after_loss");
}

INSTANTIATE_TEST_SUITE_P(Heights, Screens, testing::Values(960, 1170, 1260));

}  // namespace

}  // namespace game

/*
 * Reads the row of hearts in a running match after the saved heart count changes, and checks the
 * battle window's health text by calling its formatter directly.
 */
#include "match/MatchTest.h"
#include "match/display/ProgressViews.h"
#include "match/windows/UI_WindProcessBattle.h"

namespace game {
namespace {

using MatchDisplay = MatchTest;

TEST_F(MatchDisplay, TheHeartJustLostShrinksAway) {
  StartAlone();
  UI_Heart* row = nullptr;
  for (UI_Heart* hearts : Scene().FindAllBelow<UI_Heart>())
    if (hearts->dataMainPeremen == GameHeart_my) row = hearts;
  ASSERT_TRUE(row);
  // An inactive heart reads as 0, so one that is hidden and one shrunk to nothing look the same
  // here.
  const auto shown = [&] {
    std::vector<float> scales;
    for (const Ref<Node>& heart : row->GOB_HeartS)
      scales.push_back(heart->IsActive() ? heart->LocalScale().x : 0);
    return scales;
  };

  Set(GameHeart_my, 4);
  Seconds(0.5);
  EXPECT_GT(shown()[4], 0) << "still on its way out";
  Seconds(1.1);
  EXPECT_THAT(shown(), ElementsAre(1, 1, 1, 1, 0));
  // The same number again changes nothing.
  Set(GameHeart_my, 4);
  Seconds(0.1);
  EXPECT_THAT(shown(), ElementsAre(1, 1, 1, 1, 0));
}

TEST(BattleWindow, ShowsHealthInThousandsFromOneThousandOn) {
  // The unrounded value picks the form: 999.6 is below 1000, so it rounds to "1000" without the K.
  const std::pair<float, const char*> kCases[] = {
      {0, "0"}, {999.4f, "999"}, {999.6f, "1000"}, {1000, "1.0 K"}, {12345, "12.3 K"}};
  for (const auto& [health, text] : kCases)
    EXPECT_EQ(UI_WindProcessBattle::HealthText(health), text) << health;
}

}  // namespace
}  // namespace game

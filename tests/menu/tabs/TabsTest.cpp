/*
 * Taps the menu tabs in turn and checks which page is open, whether a haptic was played, and that
 * settings can still be reached.
 */
#include "menu/MenuTest.h"

namespace game {
namespace {

using Tabs = MenuTest;

TEST_F(Tabs, OnlyAFreeTabThatIsNotShownSwitchesAndBuzzes) {
  Enter();
  platform.playedHaptics.clear();
  // Order matters: each row starts from the page the last one left, so tab_shop is expected to
  // leave Meta_Battle open.
  const struct {
    const char* tab;
    TypeWind shown;
    bool buzzes;
  } taps[] = {
      {"tab_battle", TypeWind::Meta_Battle, false}, {"tab_shop", TypeWind::Meta_Battle, false},
      {"tab_cards", TypeWind::Meta_Cards, true},    {"tab_ranks", TypeWind::Meta_Ranks, true},
      {"tab_events", TypeWind::Meta_Events, true},
  };
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.tab);
    const std::size_t buzzes = platform.playedHaptics.size();
    Touch(tap.tab);
    // The bool adds 0 or 1, so a tap that buzzes does it once.
    EXPECT_EQ(platform.playedHaptics.size(), buzzes + tap.buzzes);
    for (const TypeWind page :
         {TypeWind::Meta_Battle, TypeWind::Meta_Cards, TypeWind::Meta_Ranks, TypeWind::Meta_Events})
      EXPECT_EQ(IsOpen(page), page == tap.shown) << NameOf(page);
    EXPECT_TRUE(Reach("settings")) << "the bars stay above the page";
  }
  EXPECT_THAT(platform.playedHaptics, testing::Each(HapticPreset::Selection));
}

}  // namespace

}  // namespace game

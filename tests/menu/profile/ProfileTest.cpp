/*
 * Checks the profile, avatar, name and settings windows by taps and typing, and reads the results
 * from the stores, the screen or a new run. Settings are kept apart from the progress and are read
 * through their own objects.
 */
#include "framework/services/Settings.h"
#include "menu/MenuTest.h"

namespace game {
namespace {

using Profile = MenuTest;

TEST_F(Profile, TheRecordRoundsHalvesToEvenAndTheLeagueNeverFalls) {
  // 1 win in 8 matches is 12.5%, which rounds to the even 12. With no cups, the stored league 3
  // still supplies the limit of the bar.
  Set(STAT_countWin, 1);
  Set(STAT_countLost, 7);
  Set(Meta_lvlLiga, 3);
  Enter();
  Touch("profile");
  const int maxCup = Service<DataLigaMM>().Get_LigaTable(3).maxCup;
  EXPECT_TRUE(Shows("Played: 8") && Shows("Win Rate: 12%") && Shows(Format("0/{0}", maxCup)));
}

TEST_F(Profile, AvatarsAreBoughtInOrderAndThenPicked) {
  Set(Meta_Gem, 29);
  Enter();
  Touch("profile");
  Touch("avatars");
  // Avatar 8 has to wait for avatar 7, so this tap buys nothing. The next one buys 7 without
  // putting it on, and the active one stays 2.
  Touch("avatar8");
  Touch("avatar7");
  EXPECT_EQ(Get(Meta_AvataindexActiv), 2);
  // The first tap buys, the second picks. The two avatars cost 20 of the 29 gems, and the 9 left
  // do not pay for avatar 9.
  DoubleTap("avatar8");
  Touch("avatar9");
  Relaunch();
  EXPECT_EQ(Get(Meta_Gem), 9);
  EXPECT_EQ(Get(Meta_AvataCountOpen), 9);
  EXPECT_EQ(Get(Meta_AvataindexActiv), 8);
}

TEST_F(Profile, ANameIsTrimmedAndShownAsTypedEverywhere) {
  Enter();
  for (const char* button : {"tab_ranks", "profile", "name", "name_field"}) Touch(button);
  Hand().Erase(20);
  // Blanks that are not plain spaces, a no-break and an ideographic one, count as blank too: the
  // name is refused and the window stays.
  Hand().Type(" \u00A0\u3000 ");
  Touch("ok");
  ASSERT_TRUE(IsOpen(TypeWind::Meta_Battle_SetName));
  Touch("name_field");
  // The markup must come out as ordinary text, and the tab and space at the end must go.
  Hand().Type("<color=red>Я\t ");
  Touch("ok");
  Touch("close");
  EXPECT_EQ(Progress().Get<std::string>(Meta_namePL), "<color=red>Я");
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "<color=red>Я", &VisibleText::text), 2) << "top bar and board";
}

TEST_F(Profile, SettingsOutlastTheRun) {
  Enter();
  Touch("settings");
  Touch("vibration");
  // The second slider is the music; the sound effects keep their 0.9 below, which shows that the
  // drag moved the right one.
  const Vec2 music = Scene()
                         .GetBelow<WindManager>()
                         .node()
                         .FindChild("Meta_Setting")
                         ->FindAllBelow<Slider>()[1]
                         ->node()
                         .Position();
  Hand().Drag(music, {0, music.y});
  Relaunch();
  EXPECT_EQ(SETTING_music.Get(), 0);
  EXPECT_EQ(SETTING_soundFX.Get(), 0.9f);
  Touch("settings");
  EXPECT_TRUE(Shows("Off"));
}

TEST_F(Profile, OnlyOneSwitchesVibrationOnAndEitherWayItBuzzes) {
  // A value that is neither 0 nor 1 reads as off, so the next tap leads to 1.
  SETTING_vibro.Set(2);
  Enter();
  Touch("settings");
  EXPECT_TRUE(Shows("Off"));
  platform.playedHaptics.clear();
  Touch("vibration");
  EXPECT_EQ(SETTING_vibro.Get(), 1);
  EXPECT_FALSE(Shows("Off"));
  Touch("vibration");
  EXPECT_EQ(SETTING_vibro.Get(), 0);
  EXPECT_EQ(std::ranges::count(platform.playedHaptics, HapticPreset::MediumImpact), 2);
}

}  // namespace

}  // namespace game

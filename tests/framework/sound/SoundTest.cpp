/*
 * Plays short clips through the sound manager and counts or reads the sources it uses, then checks
 * which haptics reach the platform. Sounds and haptics both depend on stored settings, which the
 * tests change directly.
 */
#include "framework/haptics/VibroManager.h"
#include "framework/services/Settings.h"
#include "framework/sound/SoundManager.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

using enum DataSoundPeremen;

class Sounds : public StageTest {
 protected:
  int PlayingCount() {
    return static_cast<int>(
        std::ranges::count_if(scene.FindAllBelow<SoundSource>(), &SoundSource::IsPlaying));
  }

  Node& scene = LoadScene([](Node& node) {
    // 100 samples at a rate of 100 last one second, so one-shot sounds are over after the 1.1
    // seconds waited below.
    const auto second = std::make_shared<const Sound>(Sound{std::vector<std::int16_t>(100), 100});
    node.Add<SoundListener>();
    node.Add<VibroManager>();
    // The key forest comes twice, first without clips, and a loop of it still plays. carDrive has
    // no entry, so it makes no sound and its loop is null.
    node.Add<SoundManager>().SoundOneS = {{coint, {second}}, {forest, {}}, {forest, {second, second}}};
    Instantiate({"Source", [](Node& source) { source.Add<SoundSource>(); }}, node);
  });
  ISoundManager& sounds = scene.Get<SoundManager>();
};

TEST_F(Sounds, SourcesAreReclaimedWhenTheyHaveStopped) {
  for (int i = 0; i < 21; ++i) sounds.MakeSound(coint);
  sounds.MakeSound(carDrive);
  EXPECT_EQ(PlayingCount(), 21);
  Seconds(1.1);
  sounds.MakeSoundLoop(forest, kZero, 5);
  sounds.MakeSoundLoop(coint, kZero, 5);
  // 21 sounds at once need 21 sources. Two loops on new ones would bring at least 23 children, so
  // 22 shows that stopped sources are used again.
  EXPECT_EQ(scene.ChildCount(), 22);
  Seconds(2);
  sounds.StopSound(forest);
  EXPECT_EQ(PlayingCount(), 1);
}

TEST_F(Sounds, ALoopFadesWithinTheMusicSetting) {
  SETTING_music.Set(0.5f);
  SoundSource& loop = *sounds.MakeSoundLoop(forest, 0.5f, 2);
  EXPECT_EQ(loop.volume, 0);
  Seconds(2);
  // The requested volume is scaled by the setting: 0.5 * 0.5 = 0.25, reached from zero over the
  // two seconds of the fade.
  EXPECT_EQ(loop.volume, 0.25f);
  sounds.StopSoundLoop(loop, 1);
  Seconds(1);
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_EQ(sounds.MakeSoundLoop(carDrive, 1, 1), nullptr);
}

TEST_F(Sounds, HapticsFollowTheirSetting) {
  auto& haptics = scene.Get<VibroManager>();
  haptics.Vibro(HapticPreset::Success);
  // Only 1 is on: the settings window shows any other value as off.
  for (const int off : {0, 2, -1}) {
    SETTING_vibro.Set(off);
    haptics.Vibro(HapticPreset::Selection);
  }
  EXPECT_THAT(platform.playedHaptics, testing::ElementsAre(HapticPreset::Success));
  haptics.SetEnabled(false);
  EXPECT_FALSE(platform.areHapticsOpen);
}

}  // namespace
}  // namespace Kernova

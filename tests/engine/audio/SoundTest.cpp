/*
 * Runs the same sound tests with and without a wish for sound, to show that a source keeps time
 * even when no voice plays it.
 */
#include <cstdlib>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

struct Machine {
  const char* name;
  bool wantsSound;
  int voices;
};

class SoundTest : public RuntimeTest, public testing::WithParamInterface<Machine> {
 protected:
  struct Speakers : TestPlatform {
    bool WantsSound() const override { return GetParam().wantsSound; }
  };

  SoundTest() {
    // Has to be set before the runtime below can open a device.
    setenv("ALSOFT_DRIVERS", "null", 1);  // a device that plays to nowhere
    runtime.emplace(speakers);
    Spawn().Add<SoundListener>();
    source = Spawn().Add<SoundSource>();
    // 4000 samples at 8000 a second last half a second, or 30 frames.
    source->sound = std::make_shared<Sound>(Sound{std::vector<std::int16_t>(4000, 1000), 8000});
  }
  ~SoundTest() override {
    // Ends the runtime while the speakers it refers to still exist, as members of this class go
    // before those of the base. Errors from the shutdown are also counted this way.
    runtime.reset();
    EXPECT_THAT(speakers.errors, testing::IsEmpty());
  }

  int Voices() { return runtime->Use<Mixer>().VoiceCount(); }

  Speakers speakers;
  Ref<SoundSource> source;
};

TEST_P(SoundTest, PlaysForItsLengthEvenWhileTheGameIsPaused) {
  // A stopped game clock must not hold up the sound.
  runtime->clock().timeScale = 0;
  source->Play();
  Frames(29);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(Voices(), GetParam().voices);
  Frames();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Voices(), 0);
}

TEST_P(SoundTest, ALoopPlaysUntilItsNodeIsSwitchedOff) {
  source->isLooping = true;
  source->Play();
  Seconds(2);
  EXPECT_TRUE(source->IsPlaying());
  source->node().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  // Play on a node that is switched off is ignored without an error.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(, SoundTest, testing::Values(Machine{"Silent", false, 0}, Machine{"Heard", true, 1}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace engine

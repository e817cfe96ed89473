/*
 * Drives a scene change from its request to the end of the curtain's rise. A tap or a direct call
 * reaches the scene manager, the begin steps run, the builder of "Next" counts itself in loads,
 * and the curtain then stops blocking input.
 */
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/SceneLoadButton.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

class SceneLoading : public StageTest {
 protected:
  SceneLoading() {
    runtime->tree().AddScene({"Next", [this](Node&) { ++loads; }});
    LoadScene([](Node& scene) {
      AddBox(scene.Add<Canvas>().node()).Add<Button>().node().Add<SceneLoadButton>().SceneName = "Next";
    });
  }

  // Member initialisers run before the constructor's body, so the loader already exists when the
  // button's scene is loaded. The two references below need this node first.
  Node& run = Spawn([](Node& node) {
    node.Add<SceneManager>();
    node.Add<Canvas>(100).CatchTouches();
    auto& picture = node.Add<CanvasGroup>();
    picture.opacity = 0;
    node.Add<LoadingScreen>().image = picture;
  });
  ISceneManager& loader = run.Get<SceneManager>();
  const CanvasGroup& curtain = run.Get<CanvasGroup>();
  int loads = 0;
};

TEST_F(SceneLoading, HappensOnceBehindTheClosedCurtain) {
  Tap(kMiddle);
  Tap(kMiddle);
  ASSERT_TRUE(RunUntil([&] { return loads > 0; }));
  EXPECT_EQ(curtain.opacity, 1);
  Seconds(0.9);
  EXPECT_TRUE(curtain.blocksInput);
  Seconds(3);
  EXPECT_FALSE(curtain.blocksInput);
  EXPECT_EQ(loads, 1);
}

TEST_F(SceneLoading, TheCurtainKeepsBlockingWhenALoadBeginsWhileItRises) {
  loader.LoadSceneAsync(0);
  ASSERT_TRUE(RunUntil([&] { return loads == 1; }));
  // The curtain still blocks 0.9 seconds after a load, so at 0.5 it is on its way up. Its first
  // rise must not unblock input before the second load is done.
  Seconds(0.5);
  loader.LoadSceneAsync(0);
  ASSERT_TRUE(RunUntil([&] { return !curtain.blocksInput; }));
  EXPECT_EQ(loads, 2);
}

TEST_F(SceneLoading, BeginStepsRunInTurnAndAFailedOneDoesNotStopTheLoad) {
  struct Slow : Object, IOnBeginSceneLoad, IOnSceneLoadProgress {
    Task Do(On<IOnBeginSceneLoad>) override {
      co_await Delay(2);
      throw InvalidOperationError("broken");
    }
    void Do(On<IOnSceneLoadProgress>, float progress) override { reports.push_back(progress); }
    std::vector<float> reports;
  } slow;
  ObserverHandleManager handles;
  handles.Observe(loader.OnBeginSceneLoad, slow);
  handles.Observe(loader.OnSceneLoadProgress, slow);
  loader.LoadSceneAsync(0);
  // The steps add up: two seconds of delay and then the curtain's closing. Nothing is loaded at
  // 2.9 seconds, and the scene is there at 3.2.
  Seconds(2.9);
  EXPECT_EQ(loads, 0);
  Seconds(0.3);
  EXPECT_EQ(loads, 1);
  EXPECT_THAT(slow.reports, testing::ElementsAre(1));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Kernova

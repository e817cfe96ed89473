/*
 * Checks how a stack of scene layers hands out frame steps and notices, and how a window's canvas
 * follows its layer. A witness on each layer observes all of that layer's lists and writes to two
 * shared logs: steps for what comes with the frames, notices for changes in the stack. The order
 * of words in a log is the order of the calls.
 */
#include "framework/states/StateButtons.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

struct Witness : AbstractBehaviour,
                 IOnUpdate,
                 IOnUpdateDuringPause,
                 IOnLateUpdate,
                 IOnFixedUpdate,
                 IOnRareUpdate,
                 IOnStateActivate,
                 IOnStateDeactivate,
                 IOnStateBecomeTopmost,
                 IOnStateResignTopmost,
                 IOnStateSortingOrderChanged {
  Witness(std::string& stepLog, std::string& noticeLog) : steps(stepLog), notices(noticeLog) {}

  void OnEnable() override {
    for (IObserverList* list : std::initializer_list<IObserverList*>{
             &layer->OnUpdate, &layer->OnUpdateDuringPause, &layer->OnLateUpdate, &layer->OnFixedUpdate,
             &layer->OnRareUpdate, &layer->OnActivate, &layer->OnDeactivate, &layer->OnBecomeTopmost,
             &layer->OnResignTopmost, &layer->OnSortingOrderChanged}) {
      Observe(*list);
    }
  }
  // An entry is the node's name, the event and a space, such as "Cupdate ", so one string shows
  // the order across all layers.
  void Note(std::string& log, const std::string& what) { log += node().name + what + ' '; }
  void Do(On<IOnUpdate>, float) override { Note(steps, "update"); }
  void Do(On<IOnUpdateDuringPause>, float) override { Note(steps, "paused"); }
  void Do(On<IOnLateUpdate>, float) override { Note(steps, "late"); }
  void Do(On<IOnFixedUpdate>) override { Note(steps, "fixed"); }
  void Do(On<IOnRareUpdate>, float) override { Note(steps, "rare"); }
  void Do(On<IOnStateActivate>) override { Note(notices, "shown"); }
  void Do(On<IOnStateDeactivate>) override { Note(notices, "hidden"); }
  void Do(On<IOnStateBecomeTopmost>) override { Note(notices, "top"); }
  void Do(On<IOnStateResignTopmost>) override { Note(notices, "resign"); }
  void Do(On<IOnStateSortingOrderChanged>, int order) override { Note(notices, std::to_string(order)); }

  Inject<ISceneState> layer{this};
  std::string &steps, &notices;
};

class SceneStates : public StageTest {
 protected:
  SceneState& AddWitnessed(const char* name, bool letsParentRun) {
    Node& node = scene.AddChild(name);
    auto& layer = node.Add<SceneState>();
    // Decides whether the layers beneath this one go on running or are paused.
    layer.updateParentState = letsParentRun;
    node.Add<Witness>(steps, notices);
    return layer;
  }

  std::string TakeNotices() { return std::exchange(notices, {}); }

  // The order of these members matters: the layers on the last line are built from scene, and
  // their witnesses keep references to the two strings.
  std::string steps, notices;
  Node& scene = LoadScene([](Node& node) { node.Add<SceneStateManager>(); });
  ISceneStateManager& stack = scene.Get<SceneStateManager>();
  SceneState &a = AddWitnessed("A", true), &b = AddWitnessed("B", false), &c = AddWitnessed("C", true);
};

TEST_F(SceneStates, ALayerPausesThoseBeneathIt) {
  for (SceneState* layer : {&a, &b, &c}) stack.Push(*layer);
  Frames();
  // The walk goes from the top down. C lets B run, but B does not let its parent run, so A gets
  // the pause update and neither a fixed nor a late one.
  EXPECT_EQ(std::exchange(steps, {}), "Cfixed Bfixed Cupdate Bupdate Apaused Clate Blate ");
  runtime->Step(0.07f);
  // Only the end is compared, which leaves open how many fixed steps fit into 0.07 seconds.
  EXPECT_THAT(std::exchange(steps, {}), testing::EndsWith("Apaused Crare Brare Clate Blate "));
  runtime->clock().timeScale = 0;
  runtime->Step(0.1f);
  // With time scale zero, fixed and rare updates stop even over 0.1 seconds, while update and late
  // update still come.
  EXPECT_EQ(steps, "Cupdate Bupdate Apaused Clate Blate ");
}

TEST_F(SceneStates, TopmostAndOrderAreSettledAtTheNextWalk) {
  stack.Push(a);
  Frames();
  stack.Push(b);
  stack.Push(c);
  // Shown is announced within Push, but the topmost layer and the orders wait for the next frame.
  // B is therefore never called topmost: C already lies above it when the walk comes.
  EXPECT_EQ(TakeNotices(), "Ashown Atop Bshown Cshown ");
  Frames();
  EXPECT_EQ(TakeNotices(), "Ctop Aresign B1 C2 ");

  stack.GoTop(a);
  Frames();
  // GoTop swaps the layer with the top one and does not shift the rest: A0 B1 C2 becomes C0 B1 A2,
  // so B hears nothing.
  EXPECT_EQ(TakeNotices(), "Atop Cresign C0 A2 ");

  stack.Pop(a);
  EXPECT_EQ(TakeNotices(), "Aresign Ahidden ");
  // Layer a has left the stack, so this does nothing. Two layers remain, and pushing at index 3
  // throws before any notice is sent.
  stack.GoTop(a);
  EXPECT_THROW(stack.Push(a, 3), OutOfRangeError);
  Frames();
  EXPECT_EQ(TakeNotices(), "Btop ");
  EXPECT_EQ(stack.CurrentState(), &b);
}

TEST_F(SceneStates, ACanvasFadesAndCatchesTouchesWithItsLayer) {
  Node& window = Spawn([](Node& node) {
    Node& canvas = AddLayer(node);
    canvas.Add<FadeCanvasAnimator>();
    AddBox(canvas).Add<Button>().node().Add<PopCurrentStateButton>();
  });
  auto& layer = window.Get<SceneState>();
  Spawn([&](Node& node) {
    // The opener's canvas is sorted at -1, beneath the window, so the same point opens the window
    // when it is hidden and closes it when it is shown.
    AddBox(node.Add<Canvas>(-1).node()).Add<Button>().node().Add<PushStateButton>().State = layer;
  });
  const float& opacity = window.GetBelow<CanvasGroup>().opacity;

  Tap(kMiddle);
  Seconds(0.5);
  // The fade is still under way here, and the next tap already reaches the window's button.
  EXPECT_NEAR(opacity, 0.75, 1e-3);
  Tap(kMiddle);
  // The layer counts as hidden at once, while its canvas takes up to a second more to fade out.
  EXPECT_FALSE(layer.IsVisible());
  Seconds(1);
  EXPECT_EQ(opacity, 0);
}

}  // namespace
}  // namespace Kernova

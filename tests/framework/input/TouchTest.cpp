/*
 * Feeds drags to the touch and swipe managers and checks what they report to their observers. Ear
 * writes most touch events as words into one string, so a test can compare their order as well as
 * their number, while joysticks and swipes go to fields of their own. The last test covers the
 * registry of gestures and when it is filled.
 */
#include "framework/input/SwipeManager.h"
#include "framework/input/UserActionManager.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

// Observes every kind of event at once; the On tag in each Do picks the interface, since several
// share the same arguments.
struct Ear : Object,
             IOnTouchBegin,
             IOnTouchEnd,
             IOnTouchClick,
             IOnTouchBeginHorizontal,
             IOnTouchEndHorizontal,
             IOnTouchBeginVertical,
             IOnTouchEndVertical,
             IOnTouchJoystick,
             IOnTouchJoystick2,
             IOnSwipe {
  void Do(On<IOnTouchBegin>, Vec2, bool isUI) override { heard += isUI ? "ui " : "begin "; }
  void Do(On<IOnTouchEnd>, Vec2) override { heard += "end "; }
  void Do(On<IOnTouchClick>, Vec2, float) override { heard += "click "; }
  void Do(On<IOnTouchBeginHorizontal>, bool isToRight) override { heard += isToRight ? "right " : "left "; }
  void Do(On<IOnTouchEndHorizontal>) override { heard += "-x "; }
  void Do(On<IOnTouchBeginVertical>, bool isToTop) override { heard += isToTop ? "up " : "down "; }
  void Do(On<IOnTouchEndVertical>) override { heard += "-y "; }
  void Do(On<IOnTouchJoystick>, Vec2 offset) override { fixed = offset; }
  void Do(On<IOnTouchJoystick2>, Vec2, Vec2 centre) override { floatingCentre = centre; }
  void Do(On<IOnSwipe>, Vec2) override { ++swipes; }

  std::string heard;
  Vec2 fixed, floatingCentre;
  int swipes = 0;
};

class Touches : public StageTest {
 protected:
  // The swipe lists are left out here because their managers are added only by the tests that need
  // them.
  Touches() {
    ITouchManager& touch = scene.Get<TouchManager>();
    for (IObserverList* list : std::initializer_list<IObserverList*>{
             &touch.OnTouchBegin, &touch.OnTouchEnd, &touch.OnTouchClick, &touch.OnTouchBeginHorizontal,
             &touch.OnTouchEndHorizontal, &touch.OnTouchBeginVertical, &touch.OnTouchEndVertical,
             &touch.OnTouchJoystick, &touch.OnTouchJoystick2}) {
      handles.Observe(*list, ear);
    }
  }

  // Drags straight up from the corner, one step a frame, and returns the swipes of this drag
  // alone.
  int SwipesOfADrag(int frames, float pixelsAFrame) {
    ear.swipes = 0;
    Press({});
    for (int frame = 1; frame <= frames; ++frame) MoveTo({0, pixelsAFrame * static_cast<float>(frame)});
    Release();
    return ear.swipes;
  }

  Node& scene = LoadStage([](Node& node) { AddBox(node.AddChild("Ui").Add<Canvas>().node()).Add<Button>(); });
  Ear ear;
  ObserverHandleManager handles;
};

// Sixteen pixels of movement still make a click, seventeen do not. A segment that is open at the
// release closes after the end is reported.
TEST_F(Touches, ATapIsAClickAndSaysWhetherItBeganOnTheUi) {
  Tap(kMiddle);
  Press({10, 10});
  MoveTo({26, 10});
  Release();
  Press({10, 10});
  MoveTo({10, 27});
  Release();
  EXPECT_EQ(ear.heard, "ui click end begin right click end -x begin up end -y ");
}

TEST_F(Touches, SegmentsTurnAndCloseOnAPause) {
  Press({100, 100});
  MoveTo({200, 90});
  MoveTo({150, 80});
  // One still frame closes nothing; the second closes both axes although the finger is still down.
  Frames();
  EXPECT_EQ(ear.heard, "begin right down -x left ");
  Frames();
  EXPECT_THAT(ear.heard, testing::EndsWith("left -x -y "));
}

TEST_F(Touches, JoysticksAreClampedAndTheFloatingOneIsDraggedAlong) {
  Press({0, 100});
  // Half of the fixed stick's full throw, which is thus 225 pixels. The floating stick's reach is
  // 0.086 of the height, about 140, so its centre stays put.
  MoveTo({112.5f, 100});
  EXPECT_THAT(ear.fixed, IsNear(Vec2(0.5f, 0)));
  EXPECT_EQ(ear.floatingCentre, Vec2(0, 100));
  MoveTo({600, 100});
  EXPECT_THAT(ear.fixed, IsNear(Vec2(1, 0)));
  // Beyond its reach the centre trails the finger by exactly that reach: 600 - 139.7 = 460.3.
  EXPECT_THAT(ear.floatingCentre, IsNear(Vec2(600 - 0.086f * 1624, 100)));
  Release();
  EXPECT_EQ(ear.fixed, Vec2());
}

TEST_F(Touches, ASwipeNeedsSpeedAtTheEnd) {
  handles.Observe(scene.Add<SwipeManager>().OnSwipe, ear);
  EXPECT_EQ(SwipesOfADrag(30, 25), 1);
  // This drag covers 450 pixels and the next only 150, yet only the next is a swipe: pixels a
  // frame decide, not length. A single jump of 500 is not enough either.
  EXPECT_EQ(SwipesOfADrag(30, 15), 0);
  EXPECT_EQ(SwipesOfADrag(5, 30), 1);
  EXPECT_EQ(SwipesOfADrag(1, 500), 0);
}

TEST_F(Touches, AFastSwipeIsReportedWhileMovingAndAsAFlick) {
  handles.Observe(scene.Add<SwipeFastManager>().OnSwipe, ear);
  EXPECT_EQ(SwipesOfADrag(5, 4), 1);
  EXPECT_EQ(SwipesOfADrag(5, 2), 0);
  // As fast as the first drag, but it goes on too long to count as a flick.
  EXPECT_EQ(SwipesOfADrag(70, 4), 0);
  EXPECT_GT(SwipesOfADrag(20, 10), 8);
}

TEST_F(Touches, GesturesAreRegisteredByKindWhenTheirRegistryIsInstalled) {
  struct Gesture : UserAction {
    TypeUserAction Get_TypeUserAction() const override { return TypeUserAction::Card; }
    bool IS_Action() const override { return false; }
  };
  struct Consumer : Component {
    // Asks for the gesture while it is being created, and it stands before the registry on the
    // node, so the registry has to be filled before any OnCreate needs it.
    void OnCreate() override { gesture = &gestures->Get_UserAction(TypeUserAction::Card); }
    Inject<IUserActionManager> gestures{this};
    UserAction* gesture = nullptr;
  };
  Node& scene = Spawn([](Node& node) {
    node.Add<Consumer>();
    node.Add<UserActionManager>();
    Node& asleep = node.AddChild("Asleep");
    // Inactive gestures are not registered; otherwise two of the kind Card would clash at once, as
    // they do below when Init runs again with both awake.
    asleep.SetActive(false);
    asleep.Add<Gesture>();
    node.AddChild("Drag").Add<Gesture>();
  });
  EXPECT_EQ(scene.Get<Consumer>().gesture, &scene.GetBelow<Gesture>());
  EXPECT_THROW(scene.Get<UserActionManager>().Get_UserAction(TypeUserAction::not_), KeyNotFoundError);

  scene.GetBelow<Gesture>(Reach::All).node().SetActive(true);
  EXPECT_THROW(scene.Get<UserActionManager>().Init(), DuplicateKeyError);
}

}  // namespace
}  // namespace Kernova

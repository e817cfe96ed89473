/*
 * Loads a small scene with a camera, a window and the hands, asks the HandManager for hints and
 * checks which hand shows, where it stands and whether the layer is on. The hints share that one
 * layer, so ending one hint leaves it on while another still runs, whereas TurnOff ends them
 * together. Hands play over time, so most checks come after Seconds has moved them on, and input
 * is fed in through Press, MoveTo, Release and Tap.
 */
#include "content/run/SceneServices.h"
#include "framework/hands/HandManager.h"
#include "support/Near.h"
#include "support/RuntimeTest.h"
#include "support/Screenshot.h"

namespace game {
namespace {

class Hands : public RuntimeTest {
 protected:
  bool IsLayerOn() { return hands.node().Get<SceneState>().IsVisible(); }
  bool IsHandShown() { return hands.handStatic->node().IsActive(); }

  // The scene must be declared before hands, because members are initialized in order and hands is
  // looked up in it.
  Node& scene = LoadScene([](Node& node) {
    node.AddChild("Camera").Add<Camera>();
    theme::Window(AddSceneServices(node), TypeWind::std);
    AddHands(node);
  });
  HandManager& hands = scene.GetBelow<HandManager>();
};

TEST_F(Hands, TheSliderRunsPausesAndRunsAgainOnUnscaledTime) {
  runtime->clock().timeScale = 0;
  hands.SliderCanvas({20, 100}, {320, 500}, 1.2f);
  const Node& line = scene.GetBelow<HandSlider>().line->node();
  for (int round = 0; round < 2; ++round) {
    Seconds(0.6);
    Shoot("slider_hand");
    EXPECT_TRUE(IsHandShown());
    // Half of the 1.2 seconds has passed, so the hand is midway between (20, 100) and (320, 500).
    EXPECT_THAT(hands.handStatic->AnchoredPosition(), IsWithin(0.1f, Vec2(170, 300)));
    Seconds(0.9);
    EXPECT_FALSE(IsHandShown());
    // The line spans the offset (300, 400): its length is 500 and its direction (0.6, 0.8). It
    // stays while the hand rests.
    EXPECT_EQ(line.LocalScale().x, 500);
    EXPECT_THAT(line.Right(), IsNear(Vec2(0.6f, 0.8f)));
    // This completes 1.8 seconds, a run of 1.2 and a pause of 0.6, so the next round meets the
    // hand at the same points.
    Seconds(0.3);
  }
  hands.SliderEnd();
  EXPECT_FALSE(IsHandShown() || line.IsActive() || IsLayerOn());
}

TEST_F(Hands, TheirLayerStaysOnTopUntilTheLastHintEnds) {
  hands.ShowInfinity();
  hands.ClickPixel({100, 100});
  Frames();
  // A window opened after the hints would normally come out on top; the layer must still be above
  // it.
  scene.GetBelow<WindManager>().OpenWind(TypeWind::std);
  Seconds(0.6);
  EXPECT_TRUE(hands.node().Get<SceneState>().IsTopmost());
  EXPECT_TRUE(scene.GetBelow<HandClick>().hand_click->IsActive());
  hands.HideInfinity();
  // The click hint is still running and keeps the layer on until ClickEnd.
  EXPECT_TRUE(IsLayerOn());
  hands.ClickEnd();
  EXPECT_FALSE(IsLayerOn());

  hands.ShowJoystick();
  hands.PingPongPixel({}, {100, 100}, 1);
  hands.TabPixel({}, false);
  hands.TurnOff();
  EXPECT_FALSE(IsLayerOn() || IsHandShown() || scene.FindBelow<HandAnimation>());
  // TurnOff leaves the joystick in place, though it ends the other hints and the layer.
  EXPECT_TRUE(scene.FindBelow<HandJoystick>());
}

TEST_F(Hands, ALoneTapHandGoesToTheLatestTapAndAOneShotLeavesTheLayerOn) {
  const auto tapHands = scene.FindAllBelow<HandAnimation>(Reach::All);
  // The search covers inactive nodes too, so the one tap hand exists before any tap and is reused
  // for each.
  ASSERT_EQ(tapHands.size(), 1u);
  const Node& hand = tapHands[0]->node();

  hands.TabCanvas({10, 10}, true);
  Seconds(0.4);
  // The first tap is replaced in the middle of its play, and the hand jumps to the new place at
  // once.
  hands.TabCanvas({50, 60}, false);
  EXPECT_EQ(hand.Get<UiRect>().AnchoredPosition(), Vec2(50, 60));
  // The end of the first tap went with its play: this one stays.
  Seconds(2);
  EXPECT_TRUE(hand.IsActive());
  hands.TurnOff();
  EXPECT_FALSE(hand.IsActive() || IsLayerOn());

  hands.TabCanvas({20, 20}, true);
  Seconds(1);
  EXPECT_FALSE(hand.IsActive());
  // A one-shot tap hides just its hand when it is over; the layer waits for ClickEnd or TurnOff.
  EXPECT_TRUE(IsLayerOn());
  hands.TabCanvas({30, 30}, true);
  EXPECT_TRUE(hand.IsActive());
  Seconds(1);
  hands.ClickEnd();
  EXPECT_FALSE(IsLayerOn());
}

TEST_F(Hands, TheFollowingHandTapsForATapAndShowsForAHold) {
  hands.ShowFollow();
  Tap({200, 300});
  EXPECT_THAT(scene.GetBelow<HandAnimation>().node().Position(), IsNear(Vec2(200, 300)));
  Press({50, 60});
  // A press counts as a hold only after a while: nothing shows at 0.25 seconds, but the hand is
  // there by the end of the first second.
  Seconds(0.25);
  EXPECT_FALSE(IsHandShown());
  Seconds(0.75);
  EXPECT_TRUE(IsHandShown());
  Release();
  EXPECT_FALSE(IsHandShown() || scene.FindBelow<HandAnimation>());
}

TEST_F(Hands, TheJoysticksStandUnderTheFinger) {
  hands.ShowJoystick();
  hands.ShowJoystick2();
  Press({100, 300});
  MoveTo({500, 300});
  const auto& fixed = scene.GetBelow<HandJoystick>();
  const auto& floating = scene.GetBelow<HandJoystick2>();
  EXPECT_THAT(fixed.node().Position(), IsNear(Vec2(100, 300)));
  // The finger has moved 400 to the right, but the knobs stop at their own limits, 75 and 62.
  EXPECT_THAT(fixed.RT_Circl->AnchoredPosition(), IsNear(Vec2(75, 0)));
  EXPECT_THAT(floating.RT_Circl->AnchoredPosition(), IsNear(Vec2(62, 0)));
  Release();
  // On release both are parked far off to the left; the larger x being below -500 covers the two
  // at once.
  EXPECT_LT(std::max(fixed.node().Position().x, floating.node().Position().x), -500);
}

}  // namespace
}  // namespace game

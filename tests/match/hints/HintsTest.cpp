/*
 * Runs the hint and health bar components in small scenes built for one test and checks what a
 * player would see after a given time. Load builds the scene, lets the test fill the component's
 * picture fields and returns the component found in the loaded scene. The tests then trigger it,
 * let frames or seconds pass, and read positions, visibility or text.
 */
#include "content/run/SceneServices.h"
#include "match/display/InfoHealth.h"
#include "match/hints/MoveHints.h"
#include "match/hints/TapHints.h"
#include "support/RuntimeTest.h"

namespace game {
namespace {

class Hints : public RuntimeTest {
 protected:
  // wire runs while the scene is being built, so it has to fill the fields before the test calls
  // the hint.
  template <class Hint>
  Hint& Load(void (*wire)(Hint&, Node& canvas)) {
    return LoadScene([wire](Node& scene) {
             scene.AddChild("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
             AddSceneServices(scene);
             const auto parts = AddOverlay<Hint>(scene, "Hint");
             wire(parts.service, parts.canvas);
           })
        .template GetBelow<Hint>();
  }
  static UiRect& Picture(Node& canvas) {
    return UiRect::Add(canvas, "Picture").PlaceCentered(Align::BottomLeft, {8, 8});
  }
  static bool IsShown(const Component& hint) { return hint.node().Get<SceneState>().IsVisible(); }
};

TEST_F(Hints, AChoiceWaversUntilOneStrokeEndsIt) {
  auto& hint = Load<ChoiceUIManager>([](auto& choice, Node& canvas) {
    choice.ui_hand = Picture(canvas);
    choice.image1 = Picture(canvas).node().Add<Image>();
    choice.image2 = Picture(canvas).node().Add<Image>();
  });
  // The hand lives on the canvas and the target in the world, so the target is projected first and
  // both are compared on the screen.
  const auto distanceTo = [&](const Vec3& point) {
    return Distance(Vec2(hint.ui_hand->node().Position()), Vec2(Camera::Main().WorldToScreen(point)));
  };
  hint.ShowMove(kZero, kRight, {}, {});
  // Both moves start at kZero, so being near kUp shows that the hand has gone on to the second.
  hint.ShowMove(kZero, kUp, {}, {});
  Seconds(1.5);
  EXPECT_LT(distanceTo(kUp), 8);
  hint.OneMove(kZero, kRight, 0.2f);
  Seconds(1);
  EXPECT_LT(distanceTo(kRight), 0.1f);
  EXPECT_FALSE(IsShown(hint));
}

TEST_F(Hints, ATapMarkBlinksOffBeforeItShows) {
  auto& hint = Load<OneTapUIManager>([](auto& taps, Node& canvas) {
    taps.GOB_tapL = Picture(canvas).node();
    taps.GOB_tapR = Picture(canvas).node();
  });
  hint.ShowTap();
  hint.Tab_L();
  Frames();
  EXPECT_FALSE(hint.GOB_tapL->IsActive());
  Frames();
  EXPECT_TRUE(hint.GOB_tapL->IsActive());
  EXPECT_FALSE(hint.GOB_tapR->IsActive());
  Seconds(0.45);
  EXPECT_FALSE(hint.GOB_tapL->IsActive());
}

// The maximum stays at 100, so a health of 40 fills the slider to 0.4, and zero health also means
// not alive.
struct Fighter : Object, IAgentHealth {
  float health = 100;

  float agentHealth_healthMax() const override { return 100; }
  float agentHealth_healthNow() const override { return health; }
  int agentHealth_nlevel() const override { return 1; }
  bool agentHealth_isAlive() const override { return health > 0; }
};

TEST_F(Hints, AHealthBarFollowsItsFighterToTheEnd) {
  auto& bar = LoadScene([](Node& scene) {
                scene.Add<Camera>();
                AddSceneServices(scene);
                Node& node = UiRect::Add(scene, "Bar").node();
                auto& info = node.Add<InfoHealthPL>();
                info.mySlider = node.Add<Slider>();
                info.textHealth = node.Add<Text>();
              }).GetBelow<InfoHealthPL>();
  Fighter fighter;
  bar.SetCamera(Camera::Main());
  bar.Init(fighter);
  bar.Show();
  fighter.health = 40;
  Seconds(0.4);
  EXPECT_EQ(bar.textHealth->GetText(), "40");
  EXPECT_FLOAT_EQ(bar.mySlider->Value(), 0.4f);
  fighter.health = 0;
  Frames();
  EXPECT_FALSE(bar.node().IsActive());
}

}  // namespace
}  // namespace game

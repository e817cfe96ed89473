/*
 * Drives touches and typed text through whole frames and checks which node takes them and what
 * buttons, scroll views, sliders and text fields make of them. Touch points are in screen pixels
 * while sizes and scroll offsets are in canvas units of two pixels, so a drag of 100 pixels
 * scrolls by 50. Press, MoveTo and Release share one finger, so their order within a test matters.
 */
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using PointerTest = UiTest;

constexpr Vec2 kMiddle{375, 812};

TEST_F(PointerTest, TheFrontmostCatcherTakesTheTouch) {
  Node &upper = AddCanvas(2), &lower = AddCanvas(1);
  auto& group = upper.Add<CanvasGroup>();
  Node& front = Box(upper, {50, 50}).CatchTouches().node();
  Box(lower, {50, 50}).CatchTouches();
  Node& back = Box(lower, {50, 50}).CatchTouches().node();
  // Neither this image above the front box nor the button without a rectangle may take the touch.
  Box(upper, {50, 50}).node().Add<Image>();
  upper.AddChild("no rectangle").Add<Button>();

  struct Case {
    const char* what;
    std::function<void(bool)> set;
    Node* touched;
  };
  // Opacity 0 and a flat z scale still leave a box touchable; only the cases that expect `back`
  // take the front one out. Each case is undone before the next, so they do not add up.
  const Case cases[] = {
      {"transparent", [&](bool on) { group.opacity = on ? 0 : 1; }, &front},
      {"no depth",
       [&](bool on) {
         front.SetLocalScale({1, 1, on ? 0 : 1});
       },
       &front},
      {"scaled away", [&](bool on) { front.SetLocalScale(Vec3(on ? 0 : 1)); }, &back},
      {"not blocking", [&](bool on) { group.blocksInput = !on; }, &back},
      {"inactive", [&](bool on) { upper.SetActive(!on); }, &back},
      {"sorted behind", [&](bool on) { upper.Get<Canvas>().sortingOrder = on ? 0 : 2; }, &back},
  };
  for (const Case& each : cases) {
    each.set(true);
    EXPECT_EQ(UiNodeAt(kMiddle), each.touched) << each.what;
    each.set(false);
  }
  EXPECT_EQ(UiNodeAt(kMiddle + Vec2(60, 0)), nullptr);
  // The box reaches 50 pixels from the middle, so 60 misses it; turned by 45 degrees its corner
  // reaches about 70.
  front.SetLocalRotation(Euler(0, 0, 45));
  EXPECT_EQ(UiNodeAt(kMiddle + Vec2(60, 0)), &front);

  Node& nested = Box(AddCanvas(lower, 3), {50, 50}).CatchTouches().node();
  // The outer canvas's group stops at the nested canvas, whose order 3 also beats the upper
  // canvas's 2.
  lower.Add<CanvasGroup>().blocksInput = false;
  EXPECT_EQ(UiNodeAt(kMiddle), &nested);
}

TEST_F(PointerTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileItAnswers) {
  Node& canvas = AddCanvas();
  auto& group = canvas.Add<CanvasGroup>();
  int clicks = 0, clicksBehind = 0;
  AddButton(Box(canvas, {300, 300}), clicksBehind);
  Button& button = AddButton(Box(canvas, {50, 50}), clicks);
  // The press lands on this child and counts for the button around it; 40 pixels further the
  // finger is off the child but still on the button.
  Box(button.node(), {10, 10}).CatchTouches();

  Press(kMiddle);
  EXPECT_TRUE(button.IsPressed());
  MoveTo(kMiddle + 40.f);
  Release();
  EXPECT_EQ(clicks, 1);

  // The release falls on the larger button behind, which must not click because the press did not
  // begin there.
  Press(kMiddle), MoveTo(kMiddle + 100.f), Release();
  EXPECT_FALSE(button.IsPressed());
  for (bool* flag : {&button.interactable, &group.interactable}) {
    *flag = false;
    Tap(kMiddle);
    *flag = true;
  }
  Press(kMiddle), button.node().Destroy(), Frames(), Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clicksBehind, 0);
}

TEST_F(PointerTest, AButtonThatClosesItsWindowStillCountsAsUiAndOutlivesItsListeners) {
  Node& canvas = AddCanvas();
  int clicks = 0;
  Button& button = Box(canvas, {50, 50}).node().Add<Button>();
  Node& gone = Spawn();
  button.onClick.Add(gone, [&] { clicks += 100; });
  button.onClick.Remove(button.onClick.Add(button, [&] { clicks += 10; }));
  // A listener that throws must not keep the next one from running: the error is logged once and
  // `clicks` still reaches 1.
  button.onClick.Add(button, [&] { canvas.SetActive(false), throw Error("broken"); });
  button.onClick.Add(button, [&] { ++clicks; });
  gone.Destroy();

  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  // The canvas is already inactive, but the tap still counts as the UI's until the next frame.
  EXPECT_TRUE(IsPointerOverUi());
  Frames();
  EXPECT_FALSE(IsPointerOverUi());
}

class ScrollTest : public UiTest {
 protected:
  // Members are initialised in the order of their declaration before this body runs, so view,
  // content and scroll exist when the rows are added. Twenty rows of 50 make 1000 units in a view
  // of 220, which leaves 780 to scroll.
  ScrollTest() {
    content.node().Add<LinearLayout>(kVertical);
    for (int i = 0; i < 20; ++i) AddButton(Box(content.node(), {200, 50}), clicks);
    Frames();
  }

  float Scrolled() const { return content.AnchoredPosition().y; }

  int clicks = 0;
  UiRect& view = Box(AddCanvas(), {200, 220});
  UiRect& content = UiRect::Add(view.node(), "content").Dock(Align::Top, 0).FitContent(false, true);
  ScrollView& scroll = view.node().Add<ScrollView>(view, content);
};

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
  // Ten pixels are too short for a drag, so this is still a click and nothing scrolls.
  Press(kMiddle), MoveTo(kMiddle + Vec2(0, 10)), Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Scrolled(), 0);
  Tap(kMiddle - Vec2(0, 250));
  EXPECT_EQ(clicks, 1) << "a row beyond the viewport";

  Press(kMiddle), MoveTo(kMiddle + Vec2(0, 60)), MoveTo(kMiddle + Vec2(0, 100));
  // The middle is 110 units below the top of the view, which is in the third row, from 100 to 150.
  EXPECT_FALSE(content.node().Child(2).Get<Button>().IsPressed());
  // The pause before the release uses up the finger's speed, so the list stays at 50 and does not
  // glide on.
  Seconds(0.5), Release(), Seconds(1);
  EXPECT_NEAR(Scrolled(), 50, 0.01f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlickGlidesOnAndTheEndsHold) {
  Press(kMiddle);
  for (int i = 1; i <= 5; ++i) MoveTo(kMiddle + Vec2(0, 20 * i));
  Release(), Seconds(3);
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(150), testing::Lt(780)));
  EXPECT_EQ(scroll.Velocity(), 0);

  content.SetAnchoredPosition({0, 5000});
  Frames();
  EXPECT_EQ(Scrolled(), 780);
  // 200 pixels would be 100 units past the end, at 880; the pull is resisted, and on release the
  // list returns to 780.
  Press(kMiddle), MoveTo(kMiddle + Vec2(0, 200));
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(790), testing::Lt(840)));
  Release(), Seconds(2);
  EXPECT_EQ(Scrolled(), 780);

  // One row of 50 is shorter than the view, so the only place left is 0.
  for (int i = 1; i < 20; ++i) content.node().Child(i).Destroy();
  Frames(2);
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(PointerTest, ASliderFollowsTheFingerAndABarLetsItThrough) {
  Node& track = Box(AddCanvas(), {100, 20}, Align::BottomLeft).node();
  UiRect& fill = UiRect::Add(track, "fill").Stretch();
  auto& slider = track.Add<Slider>();
  slider.SetParts(&fill);
  std::vector<float> told;
  slider.onValueChanged.Add(slider, [&](float value) { told.push_back(value); });

  Press({50, 20});
  EXPECT_THAT(fill, Covers(0, 0, 25, 20));
  MoveTo({700, 500}), Release();
  // NaN is taken as 0 and reported like any other change.
  slider.SetValue(NAN);
  EXPECT_THAT(told, testing::ElementsAre(0.25f, 1, 0));

  slider.interactable = false;
  EXPECT_EQ(UiNodeAt({50, 20}), nullptr);
}

TEST_F(PointerTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
  Node& canvas = AddCanvas();
  auto& group = canvas.Add<CanvasGroup>();
  Node& box = Box(canvas, {200, 40}).node();
  Node& hint = box.AddChild("hint");
  auto& field = box.Add<TextField>();
  field.SetParts(box.Add<Text>(), &hint);
  field.characterLimit = 4;
  const auto edit = [&](TextEdit::Kind kind, std::string text = {}) {
    runtime->input().PostText({kind, text}), Frames();
  };

  edit(TextEdit::Kind::Type, "lost");
  EXPECT_TRUE(hint.IsActive());
  Tap(kMiddle);
  edit(TextEdit::Kind::Erase);
  // The newline is dropped, the broken byte becomes U+FFFD, and the limit counts characters, not
  // bytes: four get in, and the erase takes the last.
  edit(TextEdit::Kind::Type, "Я\n\xC3ёжик");
  edit(TextEdit::Kind::Erase);
  EXPECT_EQ(field.GetText(), "Я\uFFFDё");
  EXPECT_FALSE(hint.IsActive());

  // Destroying the box must come last, since every way out starts with a tap on it.
  const std::function<void()> waysOut[] = {
      [&] {
        Tap({1, 1});
      },
      [&] { edit(TextEdit::Kind::Submit); },
      [&] { group.blocksInput = false, Frames(), group.blocksInput = true; },
      [&] { box.Destroy(), Frames(); }};
  for (const auto& leave : waysOut) {
    Tap(kMiddle);
    EXPECT_TRUE(platform.isTextEntryOn);
    leave();
    EXPECT_FALSE(platform.isTextEntryOn);
  }
}

}  // namespace
}  // namespace engine

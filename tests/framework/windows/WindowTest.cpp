/*
 * Opens and closes windows through their manager, by type and by touch, and feeds values to the
 * elements that display them. Buttons on the page and in the window end up at the same manager as
 * the direct calls, so repeated requests from both sides can be checked in one log.
 */
#include "framework/windows/UIElemExtension.h"
#include "framework/windows/WindButtons.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

struct Wind : AbstractWind {
  // "early" or "late" in the log would mean that the window is told while IsOpenWind is false.
  // Both notices are expected while it is true.
  void OnOpenWind() override { calls += IsOpenWind() ? "open " : "early "; }
  void OnCloseWind() override { calls += IsOpenWind() ? "close " : "late "; }
  void UpdateParam(int value, int index) override { calls += fmt::format("{}@{} ", value, index); }

  std::string calls;
};

using Windows = StageTest;

TEST_F(Windows, OpenAndCloseByIdentityAndByTouch) {
  Node& scene = LoadStage([](Node& node) {
    node.Add<WindManager>();
    AddBox(node.AddChild("Page").Add<Canvas>().node())
        .Add<Button>()
        .node()
        .Add<ButtonWindOpen>(TypeWind::Game_Law);
    Node& law = node.AddChild("Law");
    law.Add<Wind>().typeWind = TypeWind::Game_Law;
    AddBox(AddLayer(law)).Add<Button>().node().Add<ButtonWindClose>();
  });
  IWindManager& windows = scene.Get<WindManager>();
  // Parameters reach a window that is still closed, so 7@1 stands before open in the log.
  windows.UpdateParam(TypeWind::Game_Law, 7, 1);
  Tap(kMiddle);
  // The tap has already opened the window, so this adds no second open; the same holds for
  // CloseWind after the second tap.
  windows.OpenWind(TypeWind::Game_Law);
  EXPECT_TRUE(windows.IsOpenAnyWind());
  Tap(kMiddle);
  windows.CloseWind(TypeWind::Game_Law, 0);
  EXPECT_EQ(scene.GetBelow<Wind>().calls, "7@1 open close ");
  EXPECT_THROW(windows.OpenWind(TypeWind::Game_Shop), KeyNotFoundError);

  runtime->clock().timeScale = 0;
  // The close is requested while the window is shut, yet it takes effect on the window opened
  // next. Half a second is 30 frames and passes although the time scale is zero.
  windows.CloseWind(TypeWind::Game_Law, 0.5f);
  windows.OpenWind(TypeWind::Game_Law);
  Frames(29);
  EXPECT_TRUE(windows.IsOpenWind(TypeWind::Game_Law));
  Frames();
  EXPECT_FALSE(windows.IsOpenWind(TypeWind::Game_Law));
}

TEST_F(Windows, AnElementCountsItsSlotsForEachKindOfValue) {
  Node& node = Spawn();
  auto& text = node.Add<Text>();
  auto& image = node.Add<Image>(kRed);
  auto& slider = node.Add<Slider>();
  auto& element = node.Add<UIElemExtension>();
  using enum TypeParamIn;
  // Slots are counted for each type in list order. Float 0 is the image's alpha, Float 1 the text,
  // Float 2 the slider.
  element.shablonS = {Shablon::ColorOf(Float, image),      Shablon::TextOf(Int, text),
                      Shablon::TextOf(Float, text),        Shablon::ValueOf(slider),
                      Shablon::ColorOf(String_text, text), Shablon::ColorOf(Color, text)};
  element.Init();

  element.UpdateParam(0.5f, 0);
  element.UpdateParam(3.14159f, 1);
  element.UpdateParam(0.25f, 2);
  // There is a single Int slot, so index 1 is passed over and the text stays 3.14. A negative
  // index throws.
  element.UpdateParam(7, 1);
  element.UpdateParam(kBlack, 0);
  EXPECT_EQ(image.color, kRed.WithAlpha(0.5f));
  EXPECT_EQ(text.GetText(), "3.14");
  EXPECT_EQ(text.GetColor(), kBlack);
  EXPECT_EQ(slider.Value(), 0.25f);
  // The only string slot sets a colour, which the text "misfit" cannot be turned into.
  EXPECT_THROW(element.UpdateParam("misfit", 0), OutOfRangeError);
  EXPECT_THROW(element.UpdateParam(7, -1), OutOfRangeError);
}

}  // namespace
}  // namespace Kernova

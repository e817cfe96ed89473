// The fixture of the UI tests: a screen on which a canvas unit is two pixels, and a canvas on it.
#pragma once

#include "engine/ui/Ui.h"
#include "support/RuntimeTest.h"

namespace engine {

class UiTest : public RuntimeTest {
 protected:
  UiTest() { platform.screenSize = {750, 1624}; }

  static Node& AddCanvas(Node& parent, int order = 0) {
    return parent.AddChild("Canvas").Add<Canvas>(order).node();
  }
  Node& AddCanvas(int order = 0) { return AddCanvas(Spawn(), order); }

  static UiRect& Box(Node& parent, Vec2 size, Align place = Align::Center) {
    return UiRect::Add(parent, "Box").Place(place, size);
  }

  // Counts its clicks into `clicks`.
  Button& AddButton(UiRect& rect, int& clicks) {
    Button& button = rect.node().Add<Button>();
    button.onClick.Add(button, [&clicks] { ++clicks; });
    return button;
  }
};

// In canvas units from the bottom left of the screen.
MATCHER_P4(Covers, left, bottom, right, top, "") {
  const Rect box = arg.ScreenRect();
  const Vec4 sides = Vec4(box.min, box.max) / arg.ScaleFactor();
  *result_listener << fmt::format("it covers {} {} {} {}", sides.x, sides.y, sides.z, sides.w);
  return Distance(sides, Vec4(left, bottom, right, top)) < 0.01f;
}

}  // namespace engine

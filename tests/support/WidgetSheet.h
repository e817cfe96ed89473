// A screen with every widget on it, for the drawing test and the benchmark of a still screen.
#pragma once

#include <fmt/format.h>

#include "engine/ui/Ui.h"

namespace engine::sheet {

// The picture is 28 by 32 with a face 25 high over a lip 29 high, so the lip shows as a strip of 4
// along the bottom. The sprite's name holds the face colour alone: keep to one lip for each face,
// as the calls below do.
inline Image& Panel(UiRect& rect, std::uint32_t face, std::uint32_t lip) {
  const std::string svg =
      fmt::format(R"(<svg width="28" height="32"><rect width="28" height="32" rx="10" fill="#141A33"/>
<rect x="1.5" y="1.5" width="25" height="29" rx="8.5" fill="#{:06X}"/>
<rect x="1.5" y="1.5" width="25" height="25" rx="8.5" fill="#{:06X}"/></svg>)",
                  lip, face);
  return rect.node().Add<Image>(Sprite::FromSvg(fmt::format("sheet/{:X}", face), svg, {12, 12, 12, 16}));
}

inline Text& Label(UiRect& rect, std::string text, const TextStyle& style = {}) {
  return rect.node().Add<Text>(std::move(text), style);
}

inline Image& Icon(Node& parent, const char* name, float side) {
  return UiRect::Add(parent, name).SetSize(Vec2(side)).node().Add<Image>(Sprite::Load(name));
}

// The width is 0 because the column's layout, which controls widths, sets it. Cells put into the
// row share that width through SetFlex, or keep the size they were given.
inline Node& Row(Node& column, float height) {
  return UiRect::Add(column, "row")
      .SetSize({0, height})
      .node()
      .Add<LinearLayout>(kHorizontal, LineUp{.spacing = 8})
      .node();
}

// Each name is also the button's label, and it alone decides the state: "Disabled" is not
// interactable, while "Pressed" is built just like "Play" and nothing here presses it.
inline void AddButtons(Node& row) {
  for (const char* name : {"Play", "Pressed", "Disabled"}) {
    UiRect& rect = UiRect::Add(row, name).SetSize({0, 52}).SetFlex();
    Panel(rect, 0xFFC53D, 0xD98E12);
    Label(UiRect::Add(rect.node(), "label").Stretch({8, 2, 8, 6}), name, {.size = 20});
    rect.node().Add<Button>().interactable = rect.node().name != "Disabled";
  }
}

// Three cases of text: wrapped with a colour tag, small bold Cyrillic without outline or shadow,
// and a large line that asks for no wrapping.
inline void AddTexts(Node& row) {
  const auto cell = [&](const char* text, const TextStyle& style) {
    UiRect& rect = UiRect::Add(row, "cell").SetSize({0, 72}).SetFlex();
    Panel(rect, 0x2A3560, 0x1B2340);
    Label(UiRect::Add(rect.node(), "text").Stretch(8), text, style);
  };
  cell("Archers deal <color=green>+12%</color> damage to every foe", {.size = 13, .wrap = true});
  cell("Съешь ещё этих булок, да выпей чаю", {.size = 11,
                                              .align = Align::TopLeft,
                                              .wrap = true,
                                              .weight = FontWeight::Bold,
                                              .outline = 0,
                                              .shadow = 0});
  cell("Much too long to ever fit in here", {.size = 24});
}

// Each picture after the first tries one more way of drawing: rotated, filled to 0.6, tinted and
// half transparent, then scaled with its aspect kept.
inline void AddPictures(Node& row) {
  Icon(row, "icons/gold", 24);
  Icon(row, "icons/gem", 48).node().SetLocalRotation(Euler(0, 0, 20));
  Icon(row, "icons/heart", 48).fillAmount = 0.6f;
  Icon(row, "icons/star", 48).color = Color::Hex(0x80C0FF, 0.6f);
  Image& island = Icon(row, "islands/arena1", 96);
  island.keepsAspect = true;
  island.node().SetLocalScale({0.9f, 0.9f, 0});
}

inline void AddSliderAndField(Node& row) {
  UiRect& track = UiRect::Add(row, "slider").SetSize({0, 22}).SetFlex();
  Panel(track, 0x1B2340, 0x1B2340);
  UiRect& fill = Panel(UiRect::Add(track.node(), "fill").Stretch(), 0x43B868, 0x2E8A4A).rect();
  auto& slider = track.node().Add<Slider>();
  // The handle is 32 high on a track of 22, so it stands out beyond the track.
  slider.SetParts(&fill, &Icon(track.node(), "icons/gold", 32).rect());
  slider.SetValue(0.6f);

  Node& box = Panel(UiRect::Add(row, "field").SetSize({0, 44}).SetFlex(), 0x1B2340, 0x1B2340).node();
  auto& field = box.Add<TextField>();
  field.SetParts(Label(UiRect::Add(box, "text").Stretch({12, 0}), "", {.align = Align::Left}));
  // The tag is left unclosed on purpose of the picture: it shows what a field makes of markup in
  // its own text.
  field.SetText("Sir <b>Robin");
}

inline void AddRanks(UiRect& view) {
  UiRect& content = UiRect::Add(view.node(), "content").Dock(Align::Top, 0).FitContent(false, true);
  content.node().Add<GridLayout>(Grid{.cell = {170, 48}, .spacing = {8, 4}});
  view.node().Add<ScrollView>(view, content);
  for (int place = 1; place <= 100; ++place) {
    Node& row = Panel(UiRect::Add(content.node(), "rank"), 0x2F80ED, 0x1F5AB0).node();
    Icon(row, "icons/cup", 30).rect().Place(Align::Left, {30, 30}, {8, 2});
    Label(UiRect::Add(row, "name").Stretch({44, 0, 8, 4}), fmt::format("{}. Warden", place),
          {.align = Align::Left});
  }
  // A line of the grid takes 48 + 4 = 52, so an offset of 75 ends 23 into the second line and the
  // view's edge cuts through a row.
  content.SetAnchoredPosition({0, 75});
}

// The title and the four rows take 48 + 52 + 72 + 96 + 44 = 312 and the five gaps 60; the ranks
// get what is left of the column's height. The row heights repeat sizes set inside the helpers, so
// change both together.
inline void Build(Node& screen) {
  screen.Add<Canvas>();
  auto& backdrop = screen.Add<Image>(Sprite::Load("backdrops/menu"));
  backdrop.keepsAspect = backdrop.overfills = true;
  Node& column = UiRect::Add(screen, "column").Stretch(12).node();
  column.Add<LinearLayout>(kVertical, LineUp{.spacing = 12, .controlsWidth = true, .expandsWidth = true});
  Label(UiRect::Add(column, "title").SetSize({0, 48}), "AVATAR Tower 1,250",
        {.size = 32, .color = Color::Hex(0xFFC53D)});
  AddButtons(Row(column, 52));
  AddTexts(Row(column, 72));
  AddPictures(Row(column, 96));
  AddSliderAndField(Row(column, 44));
  AddRanks(UiRect::Add(column, "ranks").SetFlex());
}

}  // namespace engine::sheet

#include "playtest/Look.h"

#include "engine/ui/Ui.h"

namespace playtest {

using namespace engine;

namespace {

bool Reaches(Vec2 point, const Node& node) {
  const Node* touched = UiNodeAt(point);
  while (touched && touched != &node && !touched->Find<IPointerClickHandler>() && !touched->Find<Canvas>()) {
    touched = touched->Parent();
  }
  return touched == &node;
}

}  // namespace

std::optional<Vec2> ReachablePoint(const Node& node) {
  constexpr float kFromTheMiddleOut[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.05f, 0.95f};
  const Rect box = Placement::Of(node.LocalToWorld()).Around(AreaOf(node)).Intersection({{}, ScreenSize()});
  if (box.Size().x <= 0 || box.Size().y <= 0) return std::nullopt;
  for (float y : kFromTheMiddleOut) {
    for (float x : kFromTheMiddleOut) {
      const Vec2 point = glm::round(PointIn(box, {x, y}));
      if (Reaches(point, node)) return point;
    }
  }
  return std::nullopt;
}

std::vector<SeenButton> ReachableButtons() {
  std::vector<SeenButton> buttons;
  for (const Node* node : TouchCatchers()) {
    const Control* control = node->Find<Button>();
    if (!control) control = node->Find<TextField>();
    if (!control || !control->IsRunning()) continue;
    if (const auto at = ReachablePoint(*node)) buttons.push_back({node->name, *at, control->Answers()});
  }
  return buttons;
}

Look TakeLook(Runtime& runtime) {
  return {.scene = runtime.tree().CurrentSceneIndex(),
          .time = runtime.clock().Time(TimeBase::Unscaled),
          .errors = runtime.ErrorCount(),
          .texts = VisibleTexts(),
          .buttons = ReachableButtons()};
}

}  // namespace playtest

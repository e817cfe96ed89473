#include "engine/ui/CanvasWalk.h"

#include "engine/ui/layout/Layout.h"

namespace engine::detail {
namespace {

// What an item of a layout holds stays near it, which cannot be said of other rectangles.
bool IsItemOutOfSight(const Node& node, const Surroundings& surroundings) {
  const Rect box = Placement::Of(node.LocalToWorld()).Around(surroundings.area);
  const Rect reach{box.min - box.Extents(), box.max + box.Extents()};
  if (reach.Overlaps(surroundings.clip) || box.Size().x == 0 || box.Size().y == 0) return false;
  return Layout::On(*node.Parent()) != nullptr;
}

}  // namespace

bool Enter(const Node& node, const Canvas& canvas, Surroundings& surroundings) {
  bool isOtherCanvas = false;
  for (const auto& component : node.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component.get());
    if (!element) continue;
    isOtherCanvas |= element != &canvas && typeid(*element) == typeid(Canvas);
    if (element->IsRunning()) element->Influence(surroundings);
  }
  return !isOtherCanvas && !IsItemOutOfSight(node, surroundings);
}

}  // namespace engine::detail

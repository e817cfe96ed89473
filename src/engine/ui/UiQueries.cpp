/*
 * Answers from the pointer router, or by walking the canvases back to front with the walk that
 * drawing uses. Each walk visits active nodes and collects what its lambda accepts; what the
 * lambda returns decides whether the node's children are visited.
 */
#include "engine/ui/UiQueries.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

Node* UiNodeAt(Vec2 point) { return PointerRouter::Pick(point); }

bool IsPointerOverUi() { return TheUi().pointer().IsOverUi(TheRuntime().input()); }

std::vector<Node*> TouchCatchers() {
  std::vector<Node*> catchers;
  for (const Canvas* canvas : TheUi().Canvases()) {
    WalkCanvas(*canvas, [&](Node& node, const Surroundings& surroundings) {
      if (surroundings.takesInput && PointerRouter::Catches(node)) catchers.push_back(&node);
      // Where input is shut off, the whole branch is left out, not just this node.
      return surroundings.takesInput;
    });
  }
  return catchers;
}

std::vector<VisibleText> VisibleTexts() {
  std::vector<VisibleText> texts;
  for (const Canvas* canvas : TheUi().Canvases()) {
    WalkCanvas(*canvas, [&](Node& node, const Surroundings& surroundings) {
      if (surroundings.tint.a <= 0) return false;
      ForEachRunning<Text>(node, [&](const Text& text) {
        const TextLayout& layout = text.Arranged();
        const Rect box =
            Placement::Of(node.LocalToWorld()).Around(layout.Ink()).Intersection(surroundings.clip);
        // The box is already cut to the clip, so a text scrolled wholly out of it has no size left
        // and is skipped.
        if (text.GetColor().a <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;
        texts.push_back(
            {node, text.Style().plain ? text.GetText() : WithoutTags(text.GetText()), box, layout.IsCut()});
      });
      return true;
    });
  }
  return texts;
}

}  // namespace engine

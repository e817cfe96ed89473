// Walks a canvas in drawing order, working out the surroundings of each node. Drawing, hit testing
// and the queries share it, so they agree on what is where.
#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace detail {

// False for a node that is no part of this canvas, or cannot show within the clip.
bool Enter(const Node& node, const Canvas& canvas, Surroundings& surroundings);

template <class Visit>
void WalkFrom(Node& node, const Canvas& canvas, Surroundings surroundings, Visit& visit) {
  if (!Enter(node, canvas, surroundings) || !visit(node, surroundings)) return;
  for (Node* child : node.Children()) {
    if (child->IsActive()) WalkFrom(*child, canvas, surroundings, visit);
  }
}

}  // namespace detail

// visit(node, surroundings) says whether to go on below that node. It must not edit the tree.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
  detail::WalkFrom(canvas.node(), canvas, {.clip = {{}, ScreenSize()}}, visit);
}

// The running components of a node that are a T.
template <class T>
void ForEachRunning(const Node& node, auto&& action) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* found = dynamic_cast<T*>(component.get())) action(*found);
  }
}

}  // namespace engine

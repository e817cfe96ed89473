/*
 * Queues rectangles whose layout is out of date and later solves each affected tree from its
 * outermost arranged ancestor down. Solve clears the stale flag of every rectangle it passes, so
 * RebuildStale skips entries that an earlier rebuild has already covered.
 */
#include "engine/ui/layout/LayoutSolver.h"

#include "engine/ui/layout/Layout.h"

namespace engine {

void LayoutSolver::Invalidate(UiRect& rect) {
  // A rebuild reaches everything below its root, so what it resizes on the way needs no second one.
  if (isSolving_ || rect.isLayoutStale_) return;
  const bool isInvolved = rect.fitsContent_[kHorizontal] || rect.fitsContent_[kVertical] ||
                          rect.drivenSize_[kHorizontal] || Layout::On(rect.node()) || ArrangerOf(rect);
  if (!isInvolved) return;
  rect.isLayoutStale_ = true;
  stale_.emplace_back(rect);
}

void LayoutSolver::Rebuild(UiRect& rect) {
  ++rebuildCount_;
  // A new size here can change the sizes of the layouts around it, so the solve starts at the
  // outermost one.
  const Node& root = OutermostAround(rect).node();
  isSolving_ = true;
  for (Axis axis : {kHorizontal, kVertical}) Solve(root, axis, false);
  isSolving_ = false;
}

void LayoutSolver::RebuildStale() {
  // Invalidate adds nothing during a solve, so stale_ does not grow under this loop.
  for (const Ref<UiRect>& rect : stale_) {
    if (!rect || !std::exchange(rect->isLayoutStale_, false)) continue;
    if (rect->IsRunning()) Rebuild(*rect);
  }
  stale_.clear();
}

UiRect* LayoutSolver::ArrangerOf(const UiRect& rect) {
  const Node* parent = rect.node().Parent();
  const bool isItem = parent && rect.node().IsActive() && !rect.IgnoresLayout() && Layout::On(*parent);
  return isItem ? parent->Find<UiRect>() : nullptr;
}

UiRect& LayoutSolver::OutermostAround(UiRect& rect) {
  UiRect* arranger = ArrangerOf(rect);
  return arranger ? OutermostAround(*arranger) : rect;
}

void LayoutSolver::Solve(const Node& node, Axis axis, bool isArranged) {
  UiRect* rect = node.Find<UiRect>();
  const Layout* layout = rect ? Layout::On(node) : nullptr;
  if (rect) {
    rect->isLayoutStale_ = false;
    const bool isFitted = rect->fitsContent_[axis];
    // An arranged item keeps the size its parent's layout has just given it. Others are driven to
    // their content, or released if not fitted.
    if (!isArranged || rect->IgnoresLayout()) {
      rect->Drive(axis, isFitted ? std::optional(Layout::NaturalSize(*rect, axis)) : std::nullopt);
    }
  }
  // The rectangle is read after Drive, and the children come last, because their own layouts start
  // from the sizes set here.
  if (layout) layout->Arrange(axis, rect->LocalRect());
  for (const Node* child : node.Children()) {
    if (child->IsActive()) Solve(*child, axis, layout != nullptr);
  }
}

}  // namespace engine

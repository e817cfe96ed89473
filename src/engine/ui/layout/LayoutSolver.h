// Remembers which layouts are stale and rebuilds them: all widths first, then all heights, since a
// text's height follows from its width. The UI system owns it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class LayoutSolver {
 public:
  void Invalidate(UiRect& rect);
  void Rebuild(UiRect& rect);
  void RebuildStale();

  std::uint64_t RebuildCount() const { return rebuildCount_; }

 private:
  static UiRect* ArrangerOf(const UiRect& rect);
  static UiRect& OutermostAround(UiRect& rect);
  static void Solve(const Node& node, Axis axis, bool isArranged);

  std::vector<Ref<UiRect>> stale_;
  std::uint64_t rebuildCount_ = 0;
  bool isSolving_ = false;
};

}  // namespace engine

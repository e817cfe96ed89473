// The base of the components that place the children of their node. Children that are inactive,
// destroyed, without a rectangle or marked IgnoreLayout are left out. Where a node has several
// enabled layouts the last one rules, so a replacement holds at once.
#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

// A component that can say how much room it needs: a layout or a text.
class Measurable {
 public:
  // The height is asked once the width is settled.
  virtual float PreferredSize(Axis axis) const = 0;

 protected:
  ~Measurable() = default;
};

class Layout : public Component, public Measurable {
 public:
  static Layout* On(const Node& node);
  // The child's rectangle, if layouts place it.
  static UiRect* ItemOf(const Node& child);

  // Sizes and places the items along one axis of `area`.
  virtual void Arrange(Axis axis, const Rect& area) const = 0;

  void OnEnable() override { Invalidate(); }
  void OnDisable() override { Invalidate(); }

 protected:
  void Invalidate() const;

  void ForEachItem(auto&& action) const {
    for (const Node* child : node().Children()) {
      if (UiRect* item = ItemOf(*child)) action(*item);
    }
  }

  // The size an item has when no layout imposes one; `byContent` as if it were fitted to its content.
  static float NaturalSize(const UiRect& item, Axis axis, bool byContent = false);
  static bool IsStretched(const UiRect& item, Axis axis);

  // Offsets run in reading order: from the left of `area`, or from its top.
  static void Put(UiRect& item, Axis axis, const Rect& area, float offset, float size, float scale = 1);
  static float Lead(Align align, Axis axis);
  static Rect Inside(const Rect& area, const Edges& padding);

 private:
  friend class LayoutSolver;
};

}  // namespace engine

// The rectangle of a UI node, in canvas units, anchored in the nearest rectangle above it. The node's
// position is where its pivot lies, so it can be moved, scaled and tweened like any other node. A node
// without a rectangle has that of its parent.
//
//   UiRect::Add(panel, "close").Place(Align::TopRight, {44, 44}, {-8, -8});
#pragma once

#include <array>
#include <optional>

#include "engine/picture/Align.h"
#include "engine/picture/Sprite.h"
#include "engine/ui/UiElement.h"

namespace engine {

// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

class UiRect : public UiElement {
 public:
  explicit UiRect(Vec2 size = {}) : sizeDelta_(size) {}

  // A new child of `parent` with a rectangle of size zero in the middle.
  static UiRect& Add(Node& parent, std::string name);
  // The node's rectangle, which is added if it has none.
  static UiRect& Of(Node& node);

  // Placing. Each of these sets anchors, pivot, size and position at once. Offsets point right and up.

  // Puts that corner, side or middle of the rectangle on the same place of the parent.
  UiRect& Place(Align place, Vec2 size, Vec2 offset = {});
  // Puts its middle there instead, so that it scales and turns about its middle.
  UiRect& PlaceCentered(Align place, Vec2 size, Vec2 offset = {});
  UiRect& Stretch(Edges margins = {});
  // A strip along the Top, Bottom, Left or Right side, or across the Center. Throws for a corner.
  UiRect& Dock(Align side, float thickness, Edges margins = {});

  // The parts one by one. A setter keeps the others as they are.

  // Fractions of the parent, from its bottom left.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  UiRect& SetPivot(Vec2 pivot);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  UiRect& SetAnchoredPosition(Vec2 position);
  // What it is larger than the space between its anchors: its size, unless it is stretched.
  Vec2 SizeDelta() const { return sizeDelta_; }
  UiRect& SetSizeDelta(Vec2 sizeDelta);
  // From the anchors' bottom left to its own, and from their top right to its own.
  UiRect& SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

  Vec2 Size() const;
  UiRect& SetSize(Vec2 size);
  // In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;
  // The upright box around it, in pixels.
  Rect ScreenRect() const;
  // Pixels per canvas unit. Throws MissingObjectError outside a canvas.
  float ScaleFactor() const;

  // Layout. It is brought up to date at the end of each frame.

  // Takes its width and height from the text or the layout on its node.
  UiRect& FitContent(bool width = true, bool height = true);
  // In a row or column, it takes this share of the room that the others leave.
  UiRect& SetFlex(float weight = 1);
  float Flex() const { return flex_; }
  // The layout of its parent leaves it alone: a background, a badge.
  UiRect& IgnoreLayout(bool isIgnored = true);
  bool IgnoresLayout() const { return ignoresLayout_; }
  // Lays out at once everything below it, and the layouts above that it is a part of.
  void RebuildLayout();
  void InvalidateLayout();

  // Touches. A rectangle with a control or a pointer handler on its node catches them anyway.
  UiRect& CatchTouches(bool catches = true);
  bool CatchesTouches() const { return catchesTouches_; }

  // Cuts off what is drawn or touched outside it, on this node and below.
  UiRect& Clip(bool clips = true);
  // A clip whose edges are soft: what is drawn fades out over so many canvas units towards its left
  // and bottom (`low`) and its right and top (`high`). Changing them redraws, and lays nothing out.
  UiRect& FadeEdges(Vec2 low, Vec2 high);

  void OnCreate() override;
  void OnEnable() override { InvalidateLayout(); }
  void OnNodeChanged(NodeChange change) override;
  void Influence(Surroundings& surroundings) const override;

 private:
  friend class Layout;
  friend class LayoutSolver;

  UiRect& Arrange(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 position);
  // Runs a change of shape, and has what lies below follow it.
  template <class Change>
  UiRect& Reshape(Change change);
  void Follow(const Rect& frame);
  static void LeadChildren(const Node& parent, const Rect& frame);
  void Drive(Axis axis, std::optional<float> size);
  const Rect& Frame() const;
  Vec2 AnchorPoint() const;

  Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f}, sizeDelta_;
  // The parent's rectangle, as the node's position last took it into account.
  mutable std::optional<Rect> frame_;
  // A size that a layout imposes; the authored one stays, for the next layout to start from.
  std::array<std::optional<float>, 2> drivenSize_;
  std::array<bool, 2> fitsContent_{};
  float flex_ = 0;
  bool ignoresLayout_ = false;
  bool catchesTouches_ = false;
  bool clips_ = false;
  Vec2 fadeLow_, fadeHigh_;
  bool isLayoutStale_ = false;
};

// The rectangle that a node's widgets fill, in its own space: its own or the nearest above.
Rect AreaOf(const Node& node);

}  // namespace engine

/*
 * Derives a rectangle's size from its parent's frame, its anchors and its size delta, and keeps
 * the node's position in step with them. Setters and layouts change the shape through Reshape,
 * which moves the node as far as its anchor point moved, then hands the new rectangle to the
 * nearest ones below and marks the layout stale. Those do the same in turn, so a change travels
 * down until a rectangle keeps its shape.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

Rect FrameAround(const Node& node) { return node.Parent() ? AreaOf(*node.Parent()) : Rect{}; }

}  // namespace

Rect AreaOf(const Node& node) {
  const UiRect* nearest = node.FindAbove<UiRect>();
  return nearest ? nearest->LocalRect() : Rect{};
}

UiRect& UiRect::Add(Node& parent, std::string name) {
  // Moves the pivot onto the anchor point, which need not be the parent's origin: in a parent of
  // 100 x 40 with its pivot at the bottom left, the middle is at (50, 20).
  return parent.AddChild(std::move(name)).Add<UiRect>().SetAnchoredPosition({});
}

UiRect& UiRect::Of(Node& node) {
  UiRect* rect = node.Find<UiRect>();
  return rect ? *rect : node.Add<UiRect>();
}

template <class Change>
UiRect& UiRect::Reshape(Change change) {
  const Rect before = LocalRect();
  const Vec2 anchorBefore = AnchorPoint();
  change();
  // Adding the shift keeps the anchored position as it was. If a centred frame grows from 100 to
  // 200 wide, the anchor point of a node anchored at its right edge goes from 50 to 100, and the
  // node moves by 50.
  if (const Vec2 shift = AnchorPoint() - anchorBefore; shift != Vec2()) {
    node().SetLocalPosition(node().LocalPosition() + Vec3(shift, 0));
  }
  // A mere move needs no more work, as the nodes below are carried along by this one.
  if (LocalRect() != before) {
    LeadChildren(node(), LocalRect());
    InvalidateLayout();
  }
  return *this;
}

UiRect& UiRect::Place(Align place, Vec2 size, Vec2 offset) {
  return Arrange(Fraction(place), Fraction(place), Fraction(place), size, offset);
}

UiRect& UiRect::PlaceCentered(Align place, Vec2 size, Vec2 offset) {
  return Arrange(Fraction(place), Fraction(place), Vec2(0.5f), size, offset);
}

UiRect& UiRect::Stretch(Edges margins) {
  // Uneven margins shift the middle by half their difference: 20 at the left and 10 at the right
  // of a parent 100 wide leave a width of 70, 5 to the right of the centre.
  return Arrange(Vec2(0), Vec2(1), Vec2(0.5f), -margins.Total(), (margins.Low() - margins.High()) / 2.f);
}

UiRect& UiRect::Dock(Align side, float thickness, Edges margins) {
  const Vec2 pivot = Fraction(side);
  if (pivot.x != 0.5f && pivot.y != 0.5f) throw OutOfRangeError("a strip docks at a side, not a corner");
  // Center is one half on both axes, so it gives a horizontal strip.
  const Axis across = pivot.x == 0.5f ? kVertical : kHorizontal;
  Vec2 min(0), max(1), sizeDelta = -margins.Total();
  // Both anchors meet at the docked side, so the size across is the thickness alone and the
  // margins there only shift the strip: at the top, a margin of 8 above puts it 8 units down.
  min[across] = max[across] = pivot[across];
  sizeDelta[across] = thickness;
  return Arrange(min, max, pivot, sizeDelta, margins.Low() * (1.f - pivot) - margins.High() * pivot);
}

UiRect& UiRect::Arrange(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 position) {
  Reshape([&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    sizeDelta_ = sizeDelta;
  });
  // Comes last, because the position is measured from the anchor point that the new anchors and
  // pivot give.
  return SetAnchoredPosition(position);
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  return Reshape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  // While both anchors coincide, the anchor point does not depend on the pivot: the node stays put
  // and the rectangle slides around it.
  return Reshape([&] { pivot_ = pivot; });
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(node().LocalPosition()) - AnchorPoint(); }

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  node().SetLocalPosition({AnchorPoint() + position, node().LocalPosition().z});
  return *this;
}

UiRect& UiRect::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return *this;
  // Also where a layout overrides the size, since it starts from the authored one.
  InvalidateLayout();
  return Reshape([&] { sizeDelta_ = sizeDelta; });
}

UiRect& UiRect::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
  const Vec2 sizeDelta = offsetMax - offsetMin;
  SetSizeDelta(sizeDelta);
  // For a rectangle stretched over a parent 100 wide, offsets of 10 and -20 give a size delta of
  // -30 and, with a middle pivot, a position of -5, so it spans 10 to 80.
  return SetAnchoredPosition(offsetMin + sizeDelta * pivot_);
}

Vec2 UiRect::Size() const {
  const Vec2 own = Frame().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {drivenSize_[kHorizontal].value_or(own.x), drivenSize_[kVertical].value_or(own.y)};
}

// Solves the formula in Size() for the size delta, using the present frame: a stretched rectangle
// still changes with its parent later, and a driven axis keeps its driven size.
UiRect& UiRect::SetSize(Vec2 size) { return SetSizeDelta(size - Frame().Size() * (anchorMax_ - anchorMin_)); }

Rect UiRect::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (1.f - pivot_)};
}

Rect UiRect::ScreenRect() const { return Placement::Of(node().LocalToWorld()).Around(LocalRect()); }

float UiRect::ScaleFactor() const { return node().GetAbove<Canvas>().ScaleFactor(); }

UiRect& UiRect::FitContent(bool width, bool height) {
  fitsContent_ = {width, height};
  for (Axis axis : {kHorizontal, kVertical}) {
    // An axis that no longer fits its content returns to its authored size at once.
    if (!fitsContent_[axis]) Drive(axis, std::nullopt);
  }
  InvalidateLayout();
  return *this;
}

UiRect& UiRect::SetFlex(float weight) {
  flex_ = weight;
  InvalidateLayout();
  return *this;
}

UiRect& UiRect::IgnoreLayout(bool isIgnored) {
  ignoresLayout_ = isIgnored;
  if (UiRect* parent = node().Parent()->Find<UiRect>()) parent->InvalidateLayout();
  InvalidateLayout();
  return *this;
}

void UiRect::RebuildLayout() { TheUi().layouts().Rebuild(*this); }

void UiRect::InvalidateLayout() {
  // One that is not running can be skipped, since OnEnable invalidates it when it starts.
  if (IsRunning()) TheUi().layouts().Invalidate(*this);
}

UiRect& UiRect::CatchTouches(bool catches) {
  catchesTouches_ = catches;
  return *this;
}

UiRect& UiRect::Clip(bool clips) {
  clips_ = clips;
  return *this;
}

// Until now nobody told it of a new parent, and its children may have been placed before it was added.
void UiRect::OnCreate() { OnNodeChanged(NodeChange::Parent); }

void UiRect::OnNodeChanged(NodeChange change) {
  if (change == NodeChange::Parent) {
    // Set directly and not through Reshape, so the node keeps its local position under the new
    // parent.
    frame_ = FrameAround(node());
    LeadChildren(node(), LocalRect());
  }
  if (change == NodeChange::Parent || change == NodeChange::Children) InvalidateLayout();
}

UiRect& UiRect::FadeEdges(Vec2 low, Vec2 high) {
  fadeLow_ = low;
  fadeHigh_ = high;
  return *this;
}

void UiRect::Influence(Surroundings& surroundings) const {
  surroundings.area = LocalRect();
  if (!clips_) return;
  const Rect screen = ScreenRect();
  // A nested clip can narrow what shows, but never widen it.
  surroundings.clip = surroundings.clip.Intersection(screen);
  if (fadeLow_ == Vec2() && fadeHigh_ == Vec2()) return;
  // On the screen, a side of the rectangle may lie at either end of its axis.
  const Placement plane = Placement::Of(node().LocalToWorld());
  const Vec2 scale = plane.Scale(), flips{plane.right.x < 0, plane.up.y < 0};
  EdgeFade fade{.band = screen};
  for (int axis : {0, 1}) {
    const float low = fadeLow_[axis] * scale[axis], high = fadeHigh_[axis] * scale[axis];
    // Fades of 10 at the low side and 0 at the high one, at a scale of 2, become 0 and 20 on a
    // mirrored axis.
    fade.low[axis] = flips[axis] ? high : low;
    fade.high[axis] = flips[axis] ? low : high;
  }
  surroundings.fade = fade;
}

void UiRect::Follow(const Rect& frame) {
  if (frame != Frame()) Reshape([&] { frame_ = frame; });
}

void UiRect::LeadChildren(const Node& parent, const Rect& frame) {
  for (Node* child : parent.Children()) {
    // Stops at the first rectangle on each branch, which leads its own children if its shape
    // changes.
    if (UiRect* rect = child->Find<UiRect>()) {
      rect->Follow(frame);
    } else {
      LeadChildren(*child, frame);
    }
  }
}

void UiRect::Drive(Axis axis, std::optional<float> size) {
  // No value hands the axis back to the authored size. An unchanged one does nothing, so a layout
  // that settles on the same size does not make itself stale again.
  if (size != drivenSize_[axis]) Reshape([&] { drivenSize_[axis] = size; });
}

const Rect& UiRect::Frame() const {
  // Filled only when empty: Reshape needs the old frame to work out how far the anchor point
  // moved.
  if (!frame_) frame_ = FrameAround(node());
  return *frame_;
}

Vec2 UiRect::AnchorPoint() const { return PointIn(Frame(), anchorMin_ + (anchorMax_ - anchorMin_) * pivot_); }

}  // namespace engine

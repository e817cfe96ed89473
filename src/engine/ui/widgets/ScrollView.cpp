/*
 * Moves the content by drag events and, once a frame, by OnLateFrame, which measures the finger's
 * speed, glides or settles. MoveTo does all the moving and Clamped defines the ends. lastPosition_
 * links one frame to the next: it yields the velocity and betrays a move made by other code.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Rates are per second, of an exponential decay.
constexpr float kFriction = 2.5f, kBrakeBeyondEnd = 30, kSpring = 12, kVelocityTracking = 25;
constexpr float kRestSpeed = 6, kRestDistance = 0.1f;
constexpr float kLongestPull = 120;
// The content fades out over this many canvas units at an edge beyond which it goes on.
constexpr float kEdgeFade = 32;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Follows the finger at half its pace, and ever more slowly.
float Resisted(float excess) { return excess / (2 + std::abs(excess) / kLongestPull); }

}  // namespace

ScrollView::ScrollView(UiRect& viewport, UiRect& content, Axis axis)
    : viewport_(viewport.Clip()), content_(content), axis_(axis) {}

void ScrollView::Settle() {
  // Clamped reads both rectangles, so stale layouts have to be rebuilt before it runs.
  TheUi().layouts().RebuildStale();
  velocity_ = 0;
  isLoose_ = false;
  MoveTo(Clamped(Position()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  if (!Answers()) return;
  // isLoose_ outlives the drag, which is what lets later frames glide.
  isDragging_ = isLoose_ = true;
  fingerPosition_ = lastPosition_ = Position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging_) return;
  const Node& space = viewport_->node();
  // Subtracting two converted points leaves only the movement, in the viewport's own units.
  fingerPosition_ +=
      (space.ToLocal({event.position, 0}) - space.ToLocal({event.position - event.delta, 0}))[axis_];
  // The unresisted finger position is kept apart, so resistance never compounds. A finger 120
  // beyond the end shows the content 120 / (2 + 1) = 40 beyond it.
  const float within = Clamped(fingerPosition_);
  MoveTo(within + Resisted(fingerPosition_ - within));
}

void ScrollView::OnLateFrame() {
  const float seconds = DeltaTime(TimeBase::Unscaled);
  if (isDragging_) {
    // A frame of no length would divide by zero.
    if (seconds > 0)
      velocity_ = Lerp((Position() - lastPosition_) / seconds, velocity_, Decay(kVelocityTracking, seconds));
  } else if (isLoose_ && Position() == lastPosition_) {
    Glide(seconds);
  } else {
    // Also reached when code has moved the content during a glide: the glide ends there.
    Settle();
  }
  lastPosition_ = Position();
  FadeEdges();
}

void ScrollView::FadeEdges() {
  const Rect view = viewport_->LocalRect(), content = content_->LocalRect();
  const float beyondLow = view.min[axis_] - (content.min[axis_] + Position());
  const float beyondHigh = content.max[axis_] + Position() - view.max[axis_];
  Vec2 low{}, high{};
  low[axis_] = std::clamp(beyondLow, 0.f, kEdgeFade);
  high[axis_] = std::clamp(beyondHigh, 0.f, kEdgeFade);
  viewport_->FadeEdges(low, high);
}

void ScrollView::MoveTo(float position) {
  Vec3 local = content_->node().LocalPosition();
  if (std::exchange(local[axis_], position) != position) content_->node().SetLocalPosition(local);
}

float ScrollView::Clamped(float position) const {
  const Rect view = viewport_->LocalRect(), content = content_->LocalRect();
  // A view of 0 to 100 and content of 0 to 300 allow -200 to 0. Content of 0 to 60 gives 40 and 0,
  // the wrong way round, and so rests by its pivot.
  const float lowest = (view.max - content.max)[axis_], highest = (view.min - content.min)[axis_];
  if (lowest > highest) return PointIn(view, content_->Pivot())[axis_];
  return std::clamp(position, lowest, highest);
}

void ScrollView::Glide(float seconds) {
  const float position = Position() + velocity_ * seconds;
  const float within = Clamped(position);
  const float excess = (position - within) * Decay(kSpring, seconds);
  // Within the ends the excess is exactly 0 and friction is gentle; beyond them the speed is
  // braked hard while the spring shrinks the excess.
  velocity_ *= Decay(excess == 0 ? kFriction : kBrakeBeyondEnd, seconds);
  MoveTo(within + excess);
  if (std::abs(velocity_) < kRestSpeed && std::abs(excess) < kRestDistance) Settle();
}

}  // namespace engine

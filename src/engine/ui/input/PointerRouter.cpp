/*
 * Follows one finger from press to release and sends each step to the nodes chosen at the press.
 * Press fixes separate targets for press, click and drag; Move and Release keep to them whatever
 * lies under the finger by then, though a click also needs the release to lead to the same target.
 * The targets are Refs, so a node may vanish midway.
 */
#include "engine/ui/input/PointerRouter.h"

#include <ranges>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

template <class Handler>
bool Handles(const Node& node) {
  bool handles = false;
  ForEachRunning<Handler>(node, [&](const Handler& handler) { handles |= handler.WantsPointer(); });
  return handles;
}

// The node with the canvas is still tested, but the climb ends there, so an event never leaves its
// canvas.
template <class Handler>
Node* HandlerAbove(Node* node) {
  while (node && !Handles<Handler>(*node)) node = node->Find<Canvas>() ? nullptr : node->Parent();
  return node;
}

// The end of a press or a drag also reaches a handler that was switched off since it began.
enum class Deliver { ToRunning, ToAll };

template <class Handler>
void Send(const Ref<Node>& target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event,
          Deliver deliver = Deliver::ToRunning) {
  // By index, since a handler may add components.
  for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
    // The loop tests the target before each component, because the previous handler may have
    // destroyed the node.
    Component& component = *target->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (!handler || (deliver == Deliver::ToRunning && !(component.IsRunning() && handler->WantsPointer())))
      continue;
    Guarded(component, [&] { (handler->*hook)(event); });
  }
}

}  // namespace

Node* PointerRouter::Pick(Vec2 point) {
  Node* front = nullptr;
  for (const Canvas* canvas : TheUi().Canvases() | std::views::reverse) {
    WalkCanvas(*canvas, [&](Node& node, const Surroundings& surroundings) {
      if (!surroundings.takesInput || !surroundings.clip.Contains(point)) return false;
      const auto local = Placement::Of(node.LocalToWorld()).ToLocal(point);
      // A later match replaces an earlier one, so the last node walked wins, just as it is drawn
      // on top. The clip is tested in screen pixels, the area in the node's own units.
      if (local && surroundings.area.Contains(*local) && Catches(node)) front = &node;
      return true;
    });
    if (front) break;
  }
  return front;
}

bool PointerRouter::Catches(const Node& node) {
  const UiRect* rect = node.Find<UiRect>();
  return rect && (rect->CatchesTouches() || Handles<IPointerHandler>(node));
}

void PointerRouter::Route(const Input& input) {
  if (input.WasPressed()) return Press(input.Position());
  // A release moves first, so that the last stretch of a drag is delivered and Release picks at
  // the final position.
  if (input.IsHeld() || input.WasReleased()) Move(input.Position());
  if (input.WasReleased()) Release();
}

bool PointerRouter::IsOverUi(const Input& input) const {
  // In the frame of a press or release this gives the answer stored before the handlers ran.
  // Picking afresh could miss a panel that the click has just closed. It relies on Route having
  // run in this frame.
  return input.WasPressed() || input.WasReleased() ? metUi_ : Pick(input.Position()) != nullptr;
}

void PointerRouter::Press(Vec2 position) {
  Node* touched = Pick(position);
  metUi_ = touched != nullptr;
  event_ = {position, {}, position};
  if (!touched) return;

  // At a canvas scale of 3 the threshold is 24 pixels.
  dragThreshold_ = kDragThreshold * touched->GetAbove<Canvas>().ScaleFactor();
  pressed_ = HandlerAbove<IPointerDownHandler>(touched);
  clickable_ = HandlerAbove<IPointerClickHandler>(touched);
  draggable_ = HandlerAbove<IDragHandler>(touched);
  Send(draggable_, &IDragHandler::OnDragPossible, event_);
  Send(pressed_, &IPointerDownHandler::OnPointerDown, event_);
}

void PointerRouter::Move(Vec2 position) {
  if (position == event_.position) return;
  // Until the drag begins, the delta counts from the press, so nothing is lost to the threshold.
  // With a threshold of 8, steps of 5 and 5 in one direction begin the drag with a delta of 10;
  // later deltas cover one step.
  event_.delta = position - (isDragging_ ? event_.position : event_.pressPosition);
  event_.position = position;
  if (!isDragging_) {
    if (!draggable_ || Length(event_.delta) < dragThreshold_) return;
    isDragging_ = true;
    clickable_ = nullptr;
    // A node that handles both press and drag stays pressed until the release.
    if (pressed_ != draggable_) Unpress();
    Send(draggable_, &IDragHandler::OnBeginDrag, event_);
  }
  Send(draggable_, &IDragHandler::OnDrag, event_);
}

void PointerRouter::Release() {
  Node* touched = Pick(event_.position);
  metUi_ = touched != nullptr;
  // The targets are taken out before any handler runs, so no handler finds the router still
  // holding them.
  const Ref<Node> clicked = std::exchange(clickable_, nullptr), dragged = std::exchange(draggable_, nullptr);
  // Also true when both are null, which does no harm, since Send does nothing without a target.
  const bool isClick = clicked == HandlerAbove<IPointerClickHandler>(touched);

  Unpress();
  if (isClick) Send(clicked, &IPointerClickHandler::OnPointerClick, event_);
  if (std::exchange(isDragging_, false)) Send(dragged, &IDragHandler::OnEndDrag, event_, Deliver::ToAll);
}

void PointerRouter::Unpress() {
  // Emptying pressed_ ensures one OnPointerUp per press: if a drag has already ended the press,
  // the call from Release sends nothing.
  Send(std::exchange(pressed_, nullptr), &IPointerDownHandler::OnPointerUp, event_, Deliver::ToAll);
}

}  // namespace engine

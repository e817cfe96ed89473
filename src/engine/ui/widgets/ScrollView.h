// Lets the finger move a content rectangle inside a clipped viewport, along one axis. The content
// glides on after a flick and springs back from beyond its ends; a position set by code is clamped
// to them by the end of the frame. Content shorter than the viewport rests where its pivot says. An edge
// of the viewport beyond which the content goes on fades softly.
#pragma once

#include "engine/ui/widgets/Control.h"

namespace engine {

class ScrollView : public Control, public IDragHandler {
 public:
  // `content` is a child of `viewport`, which may be this node's own rectangle and is made to clip.
  ScrollView(UiRect& viewport, UiRect& content, Axis axis = kVertical);

  UiRect& Viewport() const { return *viewport_; }
  UiRect& Content() const { return *content_; }

  // In canvas units a second.
  float Velocity() const { return velocity_; }
  // Stops the content, and brings it within its ends at once.
  void Settle();

  void OnDragPossible(const PointerEvent&) override { velocity_ = 0; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging_ = false; }
  void OnLateFrame() override;

 private:
  float Position() const { return content_->node().LocalPosition()[axis_]; }
  void MoveTo(float position);
  // The nearest position at which no gap shows.
  float Clamped(float position) const;
  void Glide(float seconds);
  // Softens the edges beyond which there is more to see.
  void FadeEdges();

  Ref<UiRect> viewport_, content_;
  Axis axis_;
  float velocity_ = 0;
  float fingerPosition_ = 0;  // where the content would be if it had no ends
  float lastPosition_ = 0;    // as of the end of the last frame
  bool isDragging_ = false;
  bool isLoose_ = false;  // from a drag until it has come to rest
};

}  // namespace engine

/*
 * Turns a touch or a set value into a share of the track, moves the parts' anchors to it and then
 * tells the listeners.
 */
#include "engine/ui/widgets/Slider.h"

namespace engine {

void Slider::SetParts(UiRect* fill, UiRect* handle) {
  fill_ = fill;
  handle_ = handle;
  Show();
}

void Slider::SetValue(float value) {
  value = std::isnan(value) ? 0 : Clamp01(value);
  // Listeners hear nothing of an unchanged value, so one may set it again without looping.
  if (value == value_) return;
  value_ = value;
  Show();
  onValueChanged.Notify(value);
}

void Slider::MoveTo(Vec2 screenPoint) {
  if (!Answers()) return;
  // On a parent spanning x 20 to 220, a touch at 70 gives 0.25.
  const Ref<UiRect>& part = handle_ ? handle_ : fill_;
  const Node& track = part ? *part->node().Parent() : node();
  const Rect area = AreaOf(track);
  SetValue(InverseLerp(area.min.x, area.max.x, track.ToLocal({screenPoint, 0}).x));
}

void Slider::Show() {
  if (fill_) fill_->SetAnchors({0, 0}, {value_, 1});
  if (handle_) handle_->SetAnchors({value_, handle_->AnchorMin().y}, {value_, handle_->AnchorMax().y});
}

}  // namespace engine

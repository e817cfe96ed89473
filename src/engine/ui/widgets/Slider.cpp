#include "engine/ui/widgets/Slider.h"

namespace engine {

void Slider::SetParts(UiRect* fill, UiRect* handle) {
  fill_ = fill;
  handle_ = handle;
  Show();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
  Show();
}

void Slider::SetValue(float value) {
  value = std::isnan(value) ? min_ : std::clamp(value, min_, max_);
  if (value == value_) return;
  value_ = value;
  Show();
  onValueChanged.Notify(value);
}

void Slider::MoveTo(Vec2 screenPoint) {
  if (!Answers()) return;
  const Ref<UiRect>& part = handle_ ? handle_ : fill_;
  const Node& track = part ? *part->node().Parent() : node();
  const Rect area = AreaOf(track);
  SetValue(Lerp(min_, max_, InverseLerp(area.min.x, area.max.x, track.ToLocal({screenPoint, 0}).x)));
}

void Slider::Show() {
  const float share = InverseLerp(min_, max_, value_);
  if (fill_) fill_->SetAnchors({0, 0}, {share, 1});
  if (handle_) handle_->SetAnchors({share, handle_->AnchorMin().y}, {share, handle_->AnchorMax().y});
}

}  // namespace engine

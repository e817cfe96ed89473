// A value from 0 to 1, shown from left to right by a fill and a handle. One that is not
// interactable is a bar, and lets touches through.
#pragma once

#include "engine/ui/widgets/Control.h"

namespace engine {

class Slider : public Control, public IPointerDownHandler, public IDragHandler {
 public:
  // On every change, by the finger or by code.
  Listeners<float> onValueChanged;

  // Both are optional, and move within their own parent: the fill stretches from its left edge to the
  // value, and the handle's pivot stands at the value.
  void SetParts(UiRect* fill, UiRect* handle = nullptr);

  float Value() const { return value_; }
  // Clamped to 0 and 1; NaN gives 0.
  void SetValue(float value);

  bool WantsPointer() const override { return interactable; }
  void OnPointerDown(const PointerEvent& event) override { MoveTo(event.position); }
  void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

 private:
  void MoveTo(Vec2 screenPoint);
  void Show();

  Ref<UiRect> fill_, handle_;
  float value_ = 0;
};

}  // namespace engine

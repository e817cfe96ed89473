// Tells its listeners of a tap on its node. Everything at and below that node sinks while it is
// pressed and turns grey while it is not interactable; only the picture does, never the nodes.
#pragma once

#include "engine/ui/widgets/Control.h"

namespace engine {

class Button : public Control, public IPointerDownHandler, public IPointerClickHandler {
 public:
  Listeners<> onClick;
  bool greysWhenDisabled = true;

  bool IsPressed() const { return isPressed_; }

  void OnPointerDown(const PointerEvent&) override { SetPressed(Answers()); }
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override;
  void Influence(Surroundings& surroundings) const override;

 private:
  void SetPressed(bool isPressed);
  // 1 while pressed, springing back to 0 afterwards.
  float Depth() const;

  bool isPressed_ = false;
  std::optional<double> releaseTime_;
};

}  // namespace engine

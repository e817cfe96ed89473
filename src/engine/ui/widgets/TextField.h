// A line that the player types. A tap gives it the focus; a touch elsewhere, the enter key or the
// closing of its window takes it away. Typing adds at the end, and what is typed is never read for tags.
#pragma once

#include "engine/runtime/Input.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

class TextField : public Control, public IPointerClickHandler {
 public:
  // Characters that can be typed; 0 sets no limit.
  int characterLimit = 0;

  // The placeholder is active only while the field is empty and without the focus.
  void SetParts(Text& label, Node* placeholder = nullptr);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  void Focus();
  void Unfocus();

  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void OnDisable() override { Unfocus(); }

 private:
  friend class UiSystem;

  void Apply(const TextEdit& edit);
  std::string Extended(std::string_view typed) const;
  void ShowFocus(bool isFocused);
  void Show();

  std::string text_;
  Ref<Text> label_;
  Ref<Node> placeholder_;
  bool isFocused_ = false;
};

}  // namespace engine

/*
 * Keeps the typed string and mirrors it into a label and a placeholder. Edits come in through
 * Apply and end in SetText; Focus and Unfocus only ask the UI system, while isFocused_ itself
 * changes in ShowFocus. Show brings both parts up to date.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/picture/Utf8.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool IsControlCharacter(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

void TextField::SetParts(Text& label, Node* placeholder) {
  label_ = label;
  placeholder_ = placeholder;
  TextStyle style = label.Style();
  style.plain = true;
  label.SetStyle(style);
  Show();
}

void TextField::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Show();
}

void TextField::Focus() {
  if (Answers()) TheUi().SetFocus(this);
}

void TextField::Unfocus() {
  // Without the check, disabling a field that lacks the focus would take it from another.
  if (isFocused_) TheUi().SetFocus(nullptr);
}

void TextField::Apply(const TextEdit& edit) {
  switch (edit.kind) {
    case TextEdit::Kind::Type: return SetText(Extended(edit.text));
    case TextEdit::Kind::Erase: {
      // The copy matters: were text_ shortened in place, SetText would see no change and skip
      // Show.
      std::string shorter = text_;
      DropLastCharacter(shorter);
      return SetText(shorter);
    }
    case TextEdit::Kind::Submit: return Unfocus();
  }
}

std::string TextField::Extended(std::string_view typed) const {
  std::string longer = text_;
  int count = CountCharacters(longer);
  // A text set by code may exceed the limit; it is not cut, but takes no more typing.
  while (!typed.empty() && (characterLimit <= 0 || count < characterLimit)) {
    const char32_t character = TakeCharacter(typed);
    // A dropped control character does not count towards the limit.
    if (IsControlCharacter(character)) continue;
    AppendCharacter(longer, character);
    ++count;
  }
  return longer;
}

void TextField::ShowFocus(bool isFocused) {
  isFocused_ = isFocused;
  Show();
}

void TextField::Show() {
  if (label_) {
    label_->SetText(text_);
    label_->showsCaret = isFocused_;
  }
  if (placeholder_) placeholder_->SetActive(text_.empty() && !isFocused_);
}

}  // namespace engine

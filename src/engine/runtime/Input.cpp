/*
 * Moves posted events into one frame's state, in order, and stops after the first one that counts
 * as a press or release.
 */
#include "engine/runtime/Input.h"

namespace engine {

void Input::BeginFrame() {
  wasPressed_ = wasReleased_ = false;
  edits_.clear();
  keys_.clear();
  for (; !queue_.empty() && !wasPressed_ && !wasReleased_; queue_.pop_front()) {
    auto& event = queue_.front();
    if (const auto* pointer = std::get_if<Pointer>(&event)) Apply(*pointer);
    if (auto* edit = std::get_if<TextEdit>(&event)) edits_.push_back(std::move(*edit));
    if (const auto* key = std::get_if<char>(&event)) keys_ += *key;
  }
}

void Input::Apply(const Pointer& pointer) {
  if (pointer.action == Pointer::Release) {
    // A release with nothing held reports nothing, and so does not end the frame's reading.
    wasReleased_ = isHeld_;
    isHeld_ = false;
    return;
  }
  position_ = pointer.position;
  if (pointer.action == Pointer::Press && !isHeld_) wasPressed_ = isHeld_ = true;
}

}  // namespace engine

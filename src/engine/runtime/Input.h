// The finger and the keyboard as one frame sees them. The host posts what happens at any time; each
// frame takes from that queue up to one press or release, so the two never fall in one frame.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct TextEdit {
  enum class Kind { Type, Erase, Submit };

  Kind kind = Kind::Type;
  std::string text;  // UTF-8, as it came
};

// Positions are screen pixels from the bottom left.
class Input {
 public:
  void PostPress(Vec2 position) { queue_.emplace_back(Pointer{Pointer::Press, position}); }
  void PostMove(Vec2 position) { queue_.emplace_back(Pointer{Pointer::Move, position}); }
  // Where the pointer last was. Also posted when the window loses the focus.
  void PostRelease() { queue_.emplace_back(Pointer{Pointer::Release}); }
  void PostText(TextEdit edit) { queue_.emplace_back(std::move(edit)); }
  // A letter or digit key, in lower case.
  void PostKey(char key) { queue_.emplace_back(key); }

  bool WasPressed() const { return wasPressed_; }
  // From the frame of the press up to the frame before the release.
  bool IsHeld() const { return isHeld_; }
  bool WasReleased() const { return wasReleased_; }
  Vec2 Position() const { return position_; }
  std::span<const TextEdit> TextEdits() const { return edits_; }
  bool WasKeyPressed(char key) const { return keys_.find(key) != std::string::npos; }

 private:
  friend class Runtime;

  struct Pointer {
    enum { Press, Move, Release } action;
    Vec2 position;
  };

  void BeginFrame();
  void Apply(const Pointer& pointer);

  std::deque<std::variant<Pointer, TextEdit, char>> queue_;
  std::vector<TextEdit> edits_;
  std::string keys_;
  Vec2 position_;
  bool wasPressed_ = false;
  bool isHeld_ = false;
  bool wasReleased_ = false;
};

}  // namespace engine

/*
 * Posts touches and typing to the runtime's input and steps a frame after each act, so the game
 * meets them one at a time. Tap and Drag are sequences of these acts.
 */
#include "playtest/Finger.h"

#include "playtest/Look.h"

namespace playtest {

using engine::TextEdit;

void Finger::Down(Vec2 at) {
  runtime_.input().PostPress(at);
  platform_.StepFrame(runtime_);
}

void Finger::Move(Vec2 to) {
  runtime_.input().PostMove(to);
  platform_.StepFrame(runtime_);
}

void Finger::Up() {
  runtime_.input().PostRelease();
  platform_.StepFrame(runtime_);
}

void Finger::Type(std::string text) {
  runtime_.input().PostText({TextEdit::Kind::Type, std::move(text)});
  platform_.StepFrame(runtime_);
}

// All erasures fall into one frame, which runs even for a count of 0.
void Finger::Erase(int characters) {
  while (characters-- > 0) runtime_.input().PostText({TextEdit::Kind::Erase});
  platform_.StepFrame(runtime_);
}

void Finger::Tap(Vec2 at) {
  Down(at);
  Up();
}

// Takes the first reachable button of that name; without one, no frame runs.
bool Finger::TapButton(std::string_view name) {
  const std::vector<SeenButton> buttons = ReachableButtons();
  const auto button = std::ranges::find(buttons, name, &SeenButton::name);
  if (button == buttons.end()) return false;
  Tap(button->at);
  return true;
}

// Runs frames + 2 frames: with 4, the moves reach 25, 50, 75 and 100% of the way before the
// release.
void Finger::Drag(Vec2 from, Vec2 to, int frames) {
  Down(from);
  for (int frame = 1; frame <= frames; ++frame)
    Move(engine::Lerp(from, to, static_cast<float>(frame) / frames));
  Up();
}

}  // namespace playtest

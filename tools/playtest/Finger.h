// The only way in which playtests act on the game: a finger and a keyboard, on a virtual clock.
// Points are screen pixels from the bottom left. It owns neither the platform nor the runtime.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"

namespace playtest {

using engine::Vec2;

class Finger {
 public:
  Finger(engine::VirtualPlatform& platform, engine::Runtime& runtime)
      : platform_(platform), runtime_(runtime) {}

  void Wait(double seconds) { platform_.Step(runtime_, seconds); }

  // One frame each.
  void Down(Vec2 at);
  void Move(Vec2 to);
  void Up();
  void Type(std::string text);
  void Erase(int characters);

  void Tap(Vec2 at);
  // False, and nothing happens, unless a button of that name can be reached now.
  [[nodiscard]] bool TapButton(std::string_view name);
  void Drag(Vec2 from, Vec2 to, int frames = 10);

 private:
  engine::VirtualPlatform& platform_;
  engine::Runtime& runtime_;
};

}  // namespace playtest

// An OpenGL ES 3.0 context with the window it draws to, real or imagined. The host owns it, and it
// must outlive everything that was made on it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Errors.h"
#include "engine/math/Math.h"

struct SDL_Window;

namespace engine::gl {

// There is no display, or it cannot draw what we need. The message is fit to show to the player.
struct DisplayError : Error {
  using Error::Error;
};

// The size in points of the main display, or of the part that is free for windows. Throws DisplayError.
Vec2i DisplaySize();
Vec2i DesktopSize();

struct WindowSettings {
  std::string title;
  Vec2i size;
  bool isFullscreen = false;
};

class Context {
 public:
  // Needs no display; draw into a FrameTarget. Throws DisplayError.
  Context();
  // Opens a resizable window. Throws DisplayError.
  explicit Context(const WindowSettings& settings);

  void MakeCurrent() const;
  // Shows what was drawn to the window.
  void Swap() const;

  SDL_Window* Window() const { return window_.get(); }
  Vec2i WindowPixels() const;

 private:
  void Open(const WindowSettings& settings, unsigned flags);

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, nullptr};
  std::unique_ptr<void, void (*)(void*)> context_{nullptr, nullptr};
};

}  // namespace engine::gl

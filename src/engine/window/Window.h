// The game's portrait window. It fixes the screen size of the run, scales the picture to whatever size
// the window is given later, and turns mouse, touch and keys into the runtime's input. The app owns it.
#pragma once

#include <optional>
#include <string>

#include "engine/gl/Context.h"
#include "engine/math/Shapes.h"
#include "engine/runtime/Input.h"

union SDL_Event;

namespace engine {

// The largest rectangle of the picture's shape in the middle of a frame, on whole pixels.
Rect Letterbox(Vec2 picture, Vec2 frame);

class Window {
 public:
  struct Options {
    std::string title;
    std::optional<Vec2i> size;  // of the screen; fitted to the display if there is none
    bool isFullscreen = false;
  };

  // Throws gl::DisplayError.
  explicit Window(const Options& options);

  const gl::Context& context() const { return context_; }
  Vec2i ScreenSize() const { return screenSize_; }
  // Where the screen lies among the window's pixels.
  Rect PicturePlace() const { return Letterbox(screenSize_, context_.WindowPixels()); }
  bool IsMinimized() const;

  // Posts what has happened since the last call. False once the player has closed the window.
  bool PumpEvents(Input& input);
  void SetTextEntry(bool isOn);

 private:
  void Translate(const SDL_Event& event, Input& input);
  void TranslateKey(const SDL_Event& event, Input& input) const;
  void LiftFinger(Input& input);
  Vec2 ToScreen(int windowX, int windowY) const;
  Vec2 PixelsPerPoint() const;

  Vec2i screenSize_;
  gl::Context context_;
  bool isFingerDown_ = false;
};

}  // namespace engine

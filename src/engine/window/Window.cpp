/*
 * Picks the screen size once, opens the window and converts SDL events into input. PumpEvents
 * drains the queue through Translate; ToScreen maps window points to screen pixels through the
 * letterboxed picture. isFingerDown_ pairs each press with one release.
 */
#include "engine/window/Window.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr Vec2 kPortrait{9, 19.5f};
constexpr float kNarrowestDisplay = 9 / 21.f, kWidestDisplay = 9 / 16.f;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

Vec2i FitToDisplay(bool isFullscreen) {
  // A 1920x1080 desktop leaves 993.6 units of height, which gives a window of 459x994.
  if (!isFullscreen) return Letterbox(kPortrait, Vec2(gl::DesktopSize()) * kShareOfDesktop).Size();
  const Vec2 room = gl::DisplaySize();
  const float aspect = room.x / room.y;
  // A 1080x2400 display, at 0.45, is used whole; a 1920x1080 one gets a picture of 498x1080.
  return aspect >= kNarrowestDisplay && aspect <= kWidestDisplay ? room : Letterbox(kPortrait, room).Size();
}

// A full screen window covers the display whatever the shape of the picture, so that it needs no
// window manager to be full.
Vec2i WindowSize(const Window::Options& options, Vec2i screenSize) {
  return options.isFullscreen ? gl::DisplaySize() : screenSize;
}

}  // namespace

Rect Letterbox(Vec2 picture, Vec2 frame) {
  // At least one pixel a side, since ToScreen divides by this size.
  const Vec2 size = glm::max(glm::round(picture * std::min(frame.x / picture.x, frame.y / picture.y)), 1.f);
  const Vec2 corner = glm::floor((frame - size) / 2.f);
  return {corner, corner + size};
}

// screenSize_ is declared before context_ because the window's size is worked out from it.
Window::Window(const Options& options)
    : screenSize_(options.size ? *options.size : FitToDisplay(options.isFullscreen)),
      context_({options.title, WindowSize(options, screenSize_), options.isFullscreen}) {
  // A fitted size is in window points and becomes pixels here: 459x994 at two pixels a point is
  // 918x1988. A size given in the options stays as it is.
  if (!options.size) screenSize_ = glm::round(Vec2(screenSize_) * PixelsPerPoint());
  // SDL reports the first finger as the mouse, so one path serves both.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // While text entry is on, TranslateKey posts no letters or digits, so it starts off.
  SetTextEntry(false);
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(context_.Window()) & SDL_WINDOW_MINIMIZED; }

void Window::SetTextEntry(bool isOn) { isOn ? SDL_StartTextInput() : SDL_StopTextInput(); }

bool Window::PumpEvents(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    Translate(event, input);
  }
  return true;
}

void Window::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A second press before the release is swallowed, as are the other buttons.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(isFingerDown_, true)) break;
      input.PostPress(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (isFingerDown_) input.PostMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) LiftFinger(input);
      break;
    case SDL_WINDOWEVENT:
      // The button may come up while another window has the focus, so the press ends here. A later
      // button-up then finds no finger down and posts nothing.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LiftFinger(input);
      break;
    case SDL_TEXTINPUT: input.PostText({TextEdit::Kind::Type, event.text.text}); break;
    case SDL_KEYDOWN: TranslateKey(event, input); break;
  }
}

void Window::TranslateKey(const SDL_Event& event, Input& input) const {
  const SDL_Keycode key = event.key.keysym.sym;
  if (!SDL_IsTextInputActive()) {
    const bool isLetterOrDigit = (key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9);
    // SDL's codes for these keys are their ASCII values, letters in lower case, so the cast is
    // exact. Repeats are dropped here, but a held backspace goes on erasing.
    if (isLetterOrDigit && !event.key.repeat) input.PostKey(static_cast<char>(key));
  } else if (key == SDLK_BACKSPACE) {
    input.PostText({TextEdit::Kind::Erase});
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    input.PostText({TextEdit::Kind::Submit});
  }
}

void Window::LiftFinger(Input& input) {
  if (std::exchange(isFingerDown_, false)) input.PostRelease();
}

// The middle of the point under the pointer, which SDL counts from the top left.
Vec2 Window::ToScreen(int windowX, int windowY) const {
  const Vec2 fromTop = (Vec2(windowX, windowY) + 0.5f) * PixelsPerPoint();
  // SDL counts y downwards and the screen counts it upwards.
  const Vec2 pixel(fromTop.x, context_.WindowPixels().y - fromTop.y);
  const Rect place = PicturePlace();
  // A point on the bars beside the picture lands outside the screen's range; it is not clamped.
  return (pixel - place.min) / place.Size() * Vec2(screenSize_);
}

Vec2 Window::PixelsPerPoint() const {
  Vec2i points;
  SDL_GetWindowSize(context_.Window(), &points.x, &points.y);
  // A window reported with no size would otherwise divide by zero.
  return Vec2(context_.WindowPixels()) / Vec2(glm::max(points, 1));
}

}  // namespace engine

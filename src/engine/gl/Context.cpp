#include "engine/gl/Context.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine::gl {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

// Video and the GL driver stay loaded until the process ends. Drivers are slow to load, and lose track of
// their memory when they are unloaded.
void StartVideo(const char* failure) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(failure);
}

void KeepDriverLoaded() { [[maybe_unused]] static const int once = SDL_GL_LoadLibrary(nullptr); }

void StartWithoutDisplay() {
  // Ctrl-C should end a test or a tool as it ends any other program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartVideo("cannot draw without a display");
}

void StartOnDisplay() {
  constexpr const char* kNoDisplay = "no display to open a window on";
  // Wayland cannot work without this folder, and would complain on standard error when tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  StartVideo(kNoDisplay);
  // SDL falls back on these, and the game would run where nobody sees it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") throw DisplayError(kNoDisplay);
}

Vec2i MeasureDisplay(decltype(SDL_GetDisplayBounds) measure) {
  StartOnDisplay();
  SDL_Rect bounds;
  if (measure(0, &bounds) != 0) Fail("cannot measure the display");
  return {bounds.w, bounds.h};
}

}  // namespace

Vec2i DisplaySize() { return MeasureDisplay(SDL_GetDisplayBounds); }

Vec2i DesktopSize() { return MeasureDisplay(SDL_GetDisplayUsableBounds); }

Context::Context() {
  StartWithoutDisplay();
  Open({.size = {1, 1}}, SDL_WINDOW_HIDDEN);
}

Context::Context(const WindowSettings& settings) {
  StartOnDisplay();
  Open(settings, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                     (settings.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // Where there is no vertical sync, the run loop's own pacing is enough.
  SDL_GL_SetSwapInterval(1);
}

void Context::Open(const WindowSettings& settings, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  window_ = {SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.size.x, settings.size.y, SDL_WINDOW_OPENGL | flags),
             SDL_DestroyWindow};
  if (!window_) Fail("cannot open a window with OpenGL ES 3.0");
  context_ = {SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext};
  if (!context_) Fail("OpenGL ES 3.0 is not available");
  KeepDriverLoaded();
}

void Context::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

void Context::Swap() const { SDL_GL_SwapWindow(window_.get()); }

Vec2i Context::WindowPixels() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace engine::gl

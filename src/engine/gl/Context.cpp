#include "engine/gl/Context.h"

#include <SDL.h>
#include <fmt/format.h>

namespace engine::gl {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw DisplayError(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL falls back on these when it finds no display, and the game would run where nobody sees it.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

Video::Video(const char* driver) {
  // Ctrl-C should end a test or a tool as it ends any other program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  // Wayland cannot work without this folder, and would complain on standard error when tried.
  if (!driver && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
  if (!driver && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError("no display to open a window on");
  }
}

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Context::Context() : video_("offscreen") { Open({.size = {1, 1}}, SDL_WINDOW_HIDDEN); }

Context::Context(const WindowSettings& settings) {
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
}

void Context::MakeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }

void Context::Swap() const { SDL_GL_SwapWindow(window_.get()); }

Vec2i Context::WindowPixels() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  return size;
}

}  // namespace engine::gl

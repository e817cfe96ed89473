// The game in a window: reads the options, starts the game and runs it at 60 frames a second.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Options.h"
#include "content/Game.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

// Sleeps away what is left of each frame, whether or not the display paces us too.
class Pacer {
 public:
  // Gives the seconds since the last call.
  float WaitForNextFrame() {
    // A late frame is not made up for.
    due_ = std::max(due_ + kFrame, Time::now());
    std::this_thread::sleep_until(due_);
    const Time::time_point previous = std::exchange(last_, Time::now());
    return std::chrono::duration<float>(last_ - previous).count();
  }

 private:
  using Time = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

  Time::time_point last_ = Time::now(), due_ = last_;
};

// With GRIDHOLD_TRACE_POINTER set, the log tells where the game felt the finger.
void TracePointer(const Input& input) {
  static const bool isWanted = std::getenv("GRIDHOLD_TRACE_POINTER") != nullptr;
  if (!isWanted || !(input.WasPressed() || input.WasReleased())) return;
  const Vec2i pixel = input.Position();
  LogInfo(fmt::format("{} at {} {}", input.WasPressed() ? "press" : "release", pixel.x, pixel.y));
}

void Play(const WindowPlatform::Options& options) {
  WindowPlatform platform(options);
  Window& window = platform.window();
  Renderer renderer(window.context());
  Runtime runtime(platform);
  StartGame(runtime);

  Pacer pacer;
  for (float seconds = 0; window.PumpEvents(runtime.input()); seconds = pacer.WaitForNextFrame()) {
    runtime.Step(seconds);
    TracePointer(runtime.input());
    if (window.IsMinimized()) continue;
    renderer.Draw(runtime);
    renderer.Show(window.PicturePlace());
  }
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  try {
    if (const auto options = game::ReadOptions(argc, argv)) game::Play(*options);
    return EXIT_SUCCESS;
  } catch (const engine::StoppedError&) {
    // The log has said why.
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "gridhold: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

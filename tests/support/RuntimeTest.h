// The fixture of every test that runs frames: a runtime on a virtual platform. A test fails on any
// logged error that it does not take.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/VirtualPlatform.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class TestPlatform : public VirtualPlatform {
 public:
  std::vector<std::string> errors;
  std::vector<std::string> notes;  // every other line of the log

  void WriteLog(LogLevel level, std::string_view message) override {
    (level == LogLevel::Error ? errors : notes).emplace_back(message);
  }
};

class RuntimeTest : public testing::Test {
 protected:
  RuntimeTest() { Restart(); }
  ~RuntimeTest() override {
    runtime.reset();
    EXPECT_THAT(platform.errors, testing::IsEmpty());
  }

  // Ends the run and begins another on the same platform, and so on the same files.
  void Restart() {
    runtime.reset();
    runtime.emplace(platform);
  }

  // Loads a scene and runs its first frame, so that everything in it has started.
  Node& LoadScene(std::function<void(Node&)> build) {
    SceneTree& tree = runtime->tree();
    tree.AddScene({"Scene", std::move(build)});
    tree.LoadScene(tree.SceneCount() - 1);
    Frames(2);
    if (!tree.CurrentScene()) throw Error("the scene did not load: " + platform.errors.back());
    return *tree.CurrentScene();
  }

  // Builds a subtree in the current scene, or in the run while there is none. It has not started yet.
  Node& Spawn(std::function<void(Node&)> build = [](Node&) {}) {
    Node* scene = runtime->tree().CurrentScene();
    return Instantiate({"Thing", std::move(build)}, scene ? *scene : runtime->tree().Root());
  }

  // A run that has stopped stays as it stopped: its reason is in the errors.
  void Frames(int count = 1) {
    while (count-- > 0 && !runtime->HasStopped()) platform.StepFrame(*runtime);
  }
  void Seconds(double seconds) { Frames(RoundToInt(seconds * VirtualPlatform::kFramesPerSecond)); }

  // False if it has not come true within that much game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 60) {
    for (int frame = 0; frame < mostSeconds * VirtualPlatform::kFramesPerSecond && !condition(); ++frame)
      Frames();
    return condition();
  }

  // The finger; a frame each.
  void Press(Vec2 at) { runtime->input().PostPress(at), Frames(); }
  void MoveTo(Vec2 at) { runtime->input().PostMove(at), Frames(); }
  void Release() { runtime->input().PostRelease(), Frames(); }
  void Tap(Vec2 at) { Press(at), Release(); }

  std::vector<std::string> TakeErrors() { return std::exchange(platform.errors, {}); }

  TestPlatform platform;
  std::optional<Runtime> runtime;
};

}  // namespace engine

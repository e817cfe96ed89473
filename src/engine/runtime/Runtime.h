// One run of the game: its clock, nodes, flows, tweens and systems. The host (the app, a tool or a
// test) hands it a Platform and calls Step once a frame. There is one at a time, which game code
// reaches through the free functions below; two in a row share no state.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/flow/FlowScheduler.h"
#include "engine/math/Random.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneTree.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

// A frame: Input, start hooks, for each physics step its hooks and Physics, frame hooks, flows, tweens,
// Animation, late hooks, destruction and scene loads, Layout. Drawing runs only before a picture is made.
enum class Phase { Input, Physics, Animation, Layout, Drawing };

// A part of the engine with state of its own, such as the UI or a physics world. It is made when
// first used, so what a run does not use costs nothing, and it outlives every node.
class System : public Object {
 public:
  virtual void Run(Phase) {}
};

class Runtime {
 public:
  explicit Runtime(Platform& platform);
  ~Runtime();
  Runtime(const Runtime&) = delete;

  static Runtime& Current() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  // Runs one frame that lasts `seconds` of real time. Throws StoppedError once the run has stopped.
  void Step(float seconds);
  // For what the game cannot go on after without harm, such as saves it cannot read: the reason is
  // logged as an error, the preferences are written no more, the frame under way ends as usual, and the
  // next Step throws instead of running.
  void Stop(std::string reason);
  bool HasStopped() const { return stopReason_.has_value(); }
  // Brings up to date what only a picture needs.
  void PrepareDrawing() { RunSystems(Phase::Drawing); }

  Platform& platform() const { return platform_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Layers& layers() { return layers_; }
  Preferences& preferences() { return preferences_; }
  SceneTree& tree() { return tree_; }
  FlowScheduler& flows() { return flows_; }
  TweenPlayer& tweens() { return tweens_; }

  template <std::derived_from<System> S>
  S& Use() {
    static const std::size_t slot = NewSystemSlot();
    if (slot >= systemBySlot_.size() || !systemBySlot_[slot]) AddSystem(slot, std::make_unique<S>());
    return static_cast<S&>(*systemBySlot_[slot]);
  }

  void Log(LogLevel level, std::string_view message);
  int ErrorCount() const { return errorCount_; }

 private:
  // Makes the runtime current before any other member is built, and until all are gone.
  struct Presence {
    explicit Presence(Runtime& runtime);
    ~Presence() { current_ = nullptr; }
  };

  static std::size_t NewSystemSlot();
  void AddSystem(std::size_t slot, std::unique_ptr<System> system);
  void RunSystems(Phase phase);
  void RunPhysics();

  static inline Runtime* current_ = nullptr;

  Platform& platform_;
  int errorCount_ = 0;
  std::optional<std::string> stopReason_;
  Presence presence_{*this};
  Clock clock_;
  double physicsBacklog_ = 0;
  Input input_;
  Random random_;
  Layers layers_;
  Preferences preferences_;
  FlowScheduler flows_;
  TweenPlayer tweens_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> systemBySlot_;
  SceneTree tree_;
};

inline Runtime& TheRuntime() { return Runtime::Current(); }
inline float DeltaTime(TimeBase base = TimeBase::Scaled) { return TheRuntime().clock().Delta(base); }
inline Vec2 ScreenSize() { return TheRuntime().platform().ScreenSize(); }
inline std::int64_t UtcTicks() { return TheRuntime().platform().UtcTicks(); }
inline float SecondsSince(std::int64_t utcTicks) {
  return static_cast<float>(UtcTicks() - utcTicks) / kTicksPerSecond;
}

}  // namespace engine

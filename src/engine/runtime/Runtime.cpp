/*
 * Runs each frame through a fixed order of clock, input, hooks, flows, tweens and systems, and
 * keeps the register of systems that are made on first use.
 */
#include "engine/runtime/Runtime.h"

namespace engine {

Runtime::Presence::Presence(Runtime& runtime) {
  if (current_) throw InvalidOperationError("another runtime is still running");
  current_ = &runtime;
}

Runtime::Runtime(Platform& platform)
    : platform_(platform), random_(platform.RandomSeed()), preferences_(platform.files()) {}

Runtime::~Runtime() {
  // The nodes go first, while flows, tweens and systems still stand; the systems then go newest
  // first.
  tree_.Clear();
  flows_.EndAll();
  tweens_.Clear();
  while (!systems_.empty()) systems_.pop_back();
}

void Runtime::Step(float seconds) {
  if (stopReason_) throw StoppedError(*stopReason_);
  clock_.Advance(seconds);
  input_.BeginFrame();
  RunSystems(Phase::Input);
  tree_.RunStartHooks();
  RunPhysics();
  tree_.RunFrameHooks();
  flows_.ResumeDue();
  tweens_.Advance(clock_);
  RunSystems(Phase::Animation);
  tree_.RunLateHooks();
  if (tree_.FinishFrame()) flows_.EndOrphans();
  RunSystems(Phase::Layout);
}

void Runtime::Stop(std::string reason) {
  if (stopReason_) return;
  preferences_.Freeze();
  LogError(reason);
  stopReason_ = std::move(reason);
}

void Runtime::RunPhysics() {
  physicsBacklog_ += clock_.Delta();
  // What is left over waits for the next frame: 0.04 seconds make two steps and leave about
  // 0.0067.
  for (; physicsBacklog_ + kTimeTolerance >= kPhysicsStep; physicsBacklog_ -= kPhysicsStep) {
    tree_.RunPhysicsHooks();
    RunSystems(Phase::Physics);
  }
}

void Runtime::RunSystems(Phase phase) {
  // By index, since a system may make another one as it runs and so grow the list. The reference
  // stays good, as the list holds pointers.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    System& system = *systems_[i];
    Guarded(system, [&] { system.Run(phase); });
  }
}

std::size_t Runtime::NewSystemSlot() {
  // Counts on across runtimes, since each system type keeps its slot for the life of the process.
  static std::size_t slotCount = 0;
  return slotCount++;
}

void Runtime::AddSystem(std::size_t slot, std::unique_ptr<System> system) {
  systemBySlot_.resize(std::max(systemBySlot_.size(), slot + 1));
  systemBySlot_[slot] = systems_.emplace_back(std::move(system)).get();
}

void Runtime::Log(LogLevel level, std::string_view message) {
  if (level == LogLevel::Error) ++errorCount_;
  platform_.WriteLog(level, message);
}

}  // namespace engine

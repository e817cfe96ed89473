// Resumes the runtime's waiting flows, in the order they began to wait, and ends the ones that were
// cancelled or lost their owner. Ending a flow destroys its frame; it throws nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/flow/Task.h"

namespace engine {

class FlowScheduler {
 public:
  FlowScheduler() = default;
  FlowScheduler(const FlowScheduler&) = delete;

  int RunningCount() const { return runningCount_; }

 private:
  friend class Runtime;
  friend class Task;
  friend class Wait;

  struct Waiting {
    FlowState* flow;  // held
    Wait* wait;       // null: it awaited a cancelled flow, and ends too
    std::uint64_t sinceFrame;
  };

  void Link(FlowState& flow);
  void Unlink(FlowState& flow);
  void Park(FlowState& flow, Wait* wait);

  void ResumeDue();
  void EndOrphans();
  void EndAll();

  static bool IsDue(Wait& wait);
  static void Continue(FlowState& flow, bool isCancelled);
  template <class Predicate>
  void EndWhere(Predicate shouldEnd);

  FlowState* running_ = nullptr;
  int runningCount_ = 0;
  std::vector<Waiting> waiting_;
  std::vector<Waiting> polled_;
};

}  // namespace engine

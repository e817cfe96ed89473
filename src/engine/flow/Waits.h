// What a flow can wait for. Every wait is first looked at in the frame after it began, then once a
// frame, and lives in the flow's own frame, so waiting allocates nothing.
//
//   co_await NextFrame(cts.Token());
//   co_await Delay(0.5f, cts.Token());
//   co_await WaitUntil([this] { return isReady; }, cts.Token());
#pragma once

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/runtime/Clock.h"

namespace engine {

class [[nodiscard]] Wait {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Task::Frame flow);
  void await_resume() const {
    if (error_) std::rethrow_exception(error_);
  }

 protected:
  explicit Wait(CancellationToken token) : token_(token) {}
  ~Wait() = default;

 private:
  friend class FlowScheduler;

  virtual bool IsOver() = 0;

  CancellationToken token_;
  std::exception_ptr error_;
};

class NextFrame final : public Wait {
 public:
  explicit NextFrame(CancellationToken token = {}) : Wait(token) {}

 private:
  bool IsOver() override { return true; }
};

class Delay final : public Wait {
 public:
  explicit Delay(float seconds, CancellationToken token = {}, TimeBase base = TimeBase::Scaled);

 private:
  bool IsOver() override;

  TimeBase base_;
  double end_;
};

template <std::predicate Condition>
class WaitUntil final : public Wait {
 public:
  explicit WaitUntil(Condition condition, CancellationToken token = {})
      : Wait(token), condition_(std::move(condition)) {}

 private:
  bool IsOver() override { return condition_(); }

  Condition condition_;
};

}  // namespace engine

// A flow is a coroutine that returns `Task`. It starts at once, runs to its first wait and is resumed
// by the frame loop. Its owner is the Object it is a member of (for a free function, its first
// parameter): when the owner is gone the flow ends at its wait. Flows take their arguments by value.
#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Wait;

// What a flow shares with its Task and the scheduler; it outlasts the coroutine's frame.
struct FlowState {
  enum class Status { Running, Done, Failed, Cancelled };

  Status status = Status::Running;
  int holders = 1;
  std::coroutine_handle<> frame;
  Ref<const Object> owner;
  FlowState* awaiter = nullptr;  // held
  std::exception_ptr error;      // until someone takes it
  FlowState* previous = nullptr;
  FlowState* next = nullptr;

  FlowState* Hold() { return ++holders, this; }
  // The last holder logs an error that nobody took.
  void Release();
};

// Awaiting a Task rethrows its error, and ends the awaiting flow too if it was cancelled.
class [[nodiscard]] Task {
 public:
  class promise_type {
   public:
    explicit promise_type(const Object& owner, const auto&...) : state_(Begin(owner)) {}
    promise_type(const promise_type&) = delete;
    ~promise_type();

    Task get_return_object();
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() { state_->status = FlowState::Status::Done; }
    void unhandled_exception();

    FlowState& state() const { return *state_; }

   private:
    static FlowState* Begin(const Object& owner);

    FlowState* state_;
  };
  using Frame = std::coroutine_handle<promise_type>;

  // Already done.
  Task() = default;
  Task(Task&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Task() {
    if (state_) state_->Release();
  }

  // Lets the flow run on unwatched; an error that ends it is logged.
  void Forget() && {}

  // Done, failed or cancelled alike.
  bool IsCompleted() const { return !state_ || state_->status != FlowState::Status::Running; }

  bool await_ready() const {
    return IsCompleted() && (!state_ || state_->status != FlowState::Status::Cancelled);
  }
  void await_suspend(Frame awaiter) const;
  void await_resume() const;

 private:
  explicit Task(FlowState* state) : state_(state) {}

  FlowState* state_ = nullptr;
};

// Done when all are. It awaits them in list order, and fails or is cancelled with the first it meets that
// did.
Task WhenAll(const Object& owner, std::vector<Task> tasks);

}  // namespace engine

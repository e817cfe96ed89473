/*
 * Counts the holders of a flow's state: the coroutine has one hold, its Task another, and a flow
 * that awaits is held by the one it awaits.
 */
#include "engine/flow/Task.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void FlowState::Release() {
  if (--holders > 0) return;
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    LogCaught(failure, owner.Get());
  }
  delete this;
}

FlowState* Task::promise_type::Begin(const Object& owner) {
  auto* state = new FlowState{.owner = owner};
  TheRuntime().flows().Link(*state);
  return state;
}

Task::promise_type::~promise_type() {
  // Still running here means that the frame was destroyed at a wait, not left by a return or an
  // error.
  if (state_->status == FlowState::Status::Running) state_->status = FlowState::Status::Cancelled;
  TheRuntime().flows().Unlink(*state_);
  state_->Release();
}

Task Task::promise_type::get_return_object() {
  state_->frame = Frame::from_promise(*this);
  return Task(state_->Hold());
}

void Task::promise_type::unhandled_exception() {
  state_->status = FlowState::Status::Failed;
  state_->error = std::current_exception();
}

void Task::await_suspend(Frame awaiter) const {
  FlowState& flow = awaiter.promise().state();
  // A cancelled task will never resume its awaiter, so the awaiter is parked without a wait and
  // ResumeDue ends it.
  if (state_->status == FlowState::Status::Cancelled) return TheRuntime().flows().Park(flow, nullptr);
  if (state_->awaiter) throw InvalidOperationError("two flows await the same task");
  state_->awaiter = flow.Hold();
}

void Task::await_resume() const {
  // Taking the error out keeps Release from logging it as well.
  if (state_ && state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
}

Task WhenAll(const Object&, std::vector<Task> tasks) {
  for (const Task& task : tasks) co_await task;
}

}  // namespace engine

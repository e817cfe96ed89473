/*
 * Keeps the running flows in a linked list and the waiting ones in a queue that has a hold on
 * each. ResumeDue polls the queue and passes what is due or cancelled to Continue, which resumes
 * or destroys the frame and moves on to the awaiter once a flow has ended. EndOrphans and EndAll
 * send flows from the list down the same path as cancelled.
 */
#include "engine/flow/FlowScheduler.h"

#include "engine/flow/Waits.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

bool IsRunning(const FlowState& flow) { return flow.status == FlowState::Status::Running; }

}  // namespace

void FlowScheduler::Link(FlowState& flow) {
  flow.next = std::exchange(running_, &flow);
  if (flow.next) flow.next->previous = &flow;
  ++runningCount_;
}

void FlowScheduler::Unlink(FlowState& flow) {
  (flow.previous ? flow.previous->next : running_) = flow.next;
  if (flow.next) flow.next->previous = flow.previous;
  --runningCount_;
}

void FlowScheduler::Park(FlowState& flow, Wait* wait) {
  waiting_.push_back({flow.Hold(), wait, TheRuntime().clock().Frame()});
}

void FlowScheduler::ResumeDue() {
  const std::uint64_t frame = TheRuntime().clock().Frame();
  // A resumed flow may park again and so append to waiting_; the swap keeps that out of this loop.
  polled_.swap(waiting_);
  for (const Waiting& entry : polled_) {
    FlowState& flow = *entry.flow;
    if (IsRunning(flow)) {
      const bool isCancelled = !flow.owner || !entry.wait || entry.wait->token_.IsCancelled();
      // A wait begun in this frame stays for a later one, even if its condition already holds. The
      // entry's hold moves along with it, so nothing is released.
      if (!isCancelled && (entry.sinceFrame == frame || !IsDue(*entry.wait))) {
        waiting_.push_back(entry);
        continue;
      }
      Continue(flow, isCancelled);
    }
    flow.Release();
  }
  polled_.clear();
}

// An error in a condition is the flow's own: it is raised at the flow's wait.
bool FlowScheduler::IsDue(Wait& wait) {
  try {
    return wait.IsOver();
  } catch (const std::exception&) {
    wait.error_ = std::current_exception();
    return true;
  }
}

// Goes up the chain of awaiters in a loop, so the stack stays flat however long the chain is.
void FlowScheduler::Continue(FlowState& first, bool isCancelled) {
  // This hold keeps the state alive after the frame, and with it the promise's hold, is gone.
  for (FlowState* flow = first.Hold(); flow;) {
    if (IsRunning(*flow)) isCancelled || !flow->owner ? flow->frame.destroy() : flow->frame.resume();
    FlowState* awaiter = IsRunning(*flow) ? nullptr : std::exchange(flow->awaiter, nullptr);
    isCancelled = flow->status == FlowState::Status::Cancelled;
    std::exchange(flow, awaiter)->Release();
  }
}

template <class Predicate>
void FlowScheduler::EndWhere(Predicate shouldEnd) {
  // Ending one flow unlinks it and may end others, so the flows are collected and held first.
  std::vector<FlowState*> ending;
  for (FlowState* flow = running_; flow; flow = flow->next) {
    if (shouldEnd(*flow)) ending.push_back(flow->Hold());
  }
  for (FlowState* flow : ending) {
    Continue(*flow, true);
    flow->Release();
  }
}

void FlowScheduler::EndOrphans() {
  EndWhere([](const FlowState& flow) { return !flow.owner; });
}

// Destroying a frame can start new flows, hence the loop until none is left.
void FlowScheduler::EndAll() {
  while (running_) EndWhere([](const FlowState&) { return true; });
  for (const Waiting& entry : std::exchange(waiting_, {})) entry.flow->Release();
}

}  // namespace engine

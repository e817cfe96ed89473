/*
 * Hands a suspended flow and its wait to the runtime's scheduler, and times a delay against an end
 * fixed at construction.
 */
#include "engine/flow/Waits.h"

#include "engine/runtime/Runtime.h"

namespace engine {

void Wait::await_suspend(Task::Frame flow) { TheRuntime().flows().Park(flow.promise().state(), this); }

Delay::Delay(float seconds, CancellationToken token, TimeBase base)
    : Wait(token), base_(base), end_(TheRuntime().clock().Time(base) + seconds - kTimeTolerance) {}

bool Delay::IsOver() { return TheRuntime().clock().Time(base_) >= end_; }

}  // namespace engine

/*
 * Answers the start-up question through a delayed call and turns level events into log lines.
 */
#include "engine/platform/Publisher.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

void LocalPublisher::WhenReady(const Object& listener, ReadyCallback callback) {
  // The listener goes along as the call's target, which ties the callback to its life. Unscaled
  // time keeps the answer independent of the game's time scale.
  tween::DelayedCall(
      listener, 0, [callback = std::move(callback)] { callback(false, false); }, TimeBase::Unscaled);
}

void LocalPublisher::LevelStarted(int level) { LogInfo(Format("level {0} started", level)); }

void LocalPublisher::LevelFinished(bool isComplete, float score, int level) {
  LogInfo(Format("level {0} finished: {1}, score {2}", level, isComplete ? "complete" : "incomplete", score));
}

}  // namespace engine

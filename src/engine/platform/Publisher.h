// The publisher's start-up and analytics service. This build has no publisher, so the one
// implementation is a local stand-in that sends nothing anywhere.
#pragma once

#include <functional>

#include "engine/base/Object.h"

namespace engine {

class Publisher {
 public:
  using ReadyCallback = std::function<void(bool adConsent, bool trackingConsent)>;

  virtual ~Publisher() = default;

  // Calls back once, in a later frame, unless `listener` is gone by then.
  virtual void WhenReady(const Object& listener, ReadyCallback callback) = 0;
  virtual void LevelStarted(int level) = 0;
  virtual void LevelFinished(bool isComplete, float score, int level) = 0;
};

// Ready at once, with no consent given; writes the level events to the log.
class LocalPublisher : public Publisher {
 public:
  void WhenReady(const Object& listener, ReadyCallback callback) override;
  void LevelStarted(int level) override;
  void LevelFinished(bool isComplete, float score, int level) override;
};

}  // namespace engine

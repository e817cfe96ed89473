// Cancellation of flows. The owner of a flow keeps a source and hands its token to each wait; a flow
// whose wait holds a cancelled token ends there, silently, and so do the flows that await it.
#pragma once

#include "engine/base/Lifetime.h"

namespace engine {

class CancellationToken {
 public:
  // Never cancelled.
  CancellationToken() = default;

  bool IsCancelled() const { return !lifetime_; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(Lifetime lifetime) : lifetime_(lifetime) {}

  Lifetime lifetime_ = Lifetime::Forever();
};

// Destroying it cancels.
class CancellationSource {
 public:
  CancellationToken Token() const { return CancellationToken(current_); }

  // Also the tokens taken from now on, until Renew.
  void Cancel() {
    life_.Renew();
    current_ = {};
  }

  // Cancels the tokens taken so far and starts afresh.
  void Renew() {
    life_.Renew();
    current_ = life_.Watch();
  }

 private:
  Life life_;
  Lifetime current_ = life_.Watch();
};

}  // namespace engine

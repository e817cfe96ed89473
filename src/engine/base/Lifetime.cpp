#include "engine/base/Lifetime.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

// Counters are reused but never freed, so a Lifetime can always be read.
struct Counters {
  std::deque<std::uint64_t> all;
  std::vector<std::uint64_t*> free;
};

Counters& TheCounters() {
  static Counters& counters = *new Counters;
  return counters;
}

}  // namespace

Life::Life() {
  Counters& counters = TheCounters();
  if (counters.free.empty()) {
    counter_ = &counters.all.emplace_back();
  } else {
    counter_ = counters.free.back();
    counters.free.pop_back();
  }
}

Life::~Life() {
  Renew();
  TheCounters().free.push_back(counter_);
}

}  // namespace engine

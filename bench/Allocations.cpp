/*
 * Replaces the global operator new with one that counts, and reports the growth of the count
 * between a counter's construction and destruction.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

// Each thread has its own count, so what other threads allocate is not in the figure.
thread_local std::size_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state_(state), countAtStart_(allocationCount) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocationCount - countAtStart_);
  state_.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace bench

// Counts the program's heap allocations, so that a benchmark can report how many a frame makes.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

// Reports the allocations made while it exists as the counter "allocations", for each iteration.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state_;
  std::size_t countAtStart_;
};

}  // namespace bench

// What drawing a picture took, for benchmarks and budgets.
#pragma once

namespace engine {

struct DrawCounts {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace engine

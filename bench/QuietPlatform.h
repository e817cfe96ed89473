// The virtual platform of the benchmarks: it keeps the game's notes out of the figures and passes
// on only its errors.
#pragma once

#include "engine/platform/VirtualPlatform.h"

namespace bench {

struct QuietPlatform : engine::VirtualPlatform {
  void WriteLog(engine::LogLevel level, std::string_view message) override {
    if (level == engine::LogLevel::Error) VirtualPlatform::WriteLog(level, message);
  }
};

}  // namespace bench

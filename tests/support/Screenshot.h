// Lets any test leave a picture of its runtime for a person to look at:
//
//   GRIDHOLD_SHOTS=/tmp/shots build/release/match_tests --gtest_filter='Board.*'
//
// Without that variable nothing is drawn and nothing is paid.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Writes <name>.png.
inline void Shoot(const std::string& name) {
  const char* folder = std::getenv("GRIDHOLD_SHOTS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  WritePng(Renderer().Screenshot(TheRuntime()), std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace engine

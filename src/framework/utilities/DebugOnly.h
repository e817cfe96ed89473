// Logging for a developer at work: three levels, a check that does not stop, and collections on one line.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "framework/Namespaces.h"

namespace Kernova::DebugOnly {

void Message(const auto& message) { LogInfo(Format("{0}", message)); }
inline void Warn(std::string_view message) { LogWarning(message); }
inline void Error(std::string_view message) { LogError(message); }
void Check(bool condition, std::string_view message);

void List(const std::ranges::range auto& list) {
  std::string line;
  for (const auto& element : list) line += Format("{0}..", element);
  LogInfo(line);
}

void Array(const std::ranges::range auto& list) {
  std::string line;
  for (int index = 0; const auto& element : list) line += Format("{0} - {1} ...", index++, element);
  LogInfo(line);
}

void List_Vector2(const std::vector<Vec2>& list);
void List_Vector3(const std::vector<Vec3>& list);

}  // namespace Kernova::DebugOnly

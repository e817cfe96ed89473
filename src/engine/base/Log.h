// The log. Lines go to the platform of the running runtime, which also counts the errors, or to
// standard error while there is none.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view message) { Log(LogLevel::Info, message); }
inline void LogWarning(std::string_view message) { Log(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Log(LogLevel::Error, message); }

void WriteToStandardError(LogLevel level, std::string_view message);

// Logs a caught error with the place it came from, if that still exists; a StoppedError, which has
// been logged as the run stopped, is not logged again.
void LogCaught(const std::exception& error, const Object* origin);

// The edge between the engine and game code: an error that escapes `action` is logged, and the
// frame goes on.
template <class Action>
void Guarded(const Object& origin, Action&& action) {
  const Lifetime lifetime = origin.lifetime();
  try {
    action();
  } catch (const std::exception& error) {
    LogCaught(error, lifetime ? &origin : nullptr);
  }
}

}  // namespace engine

/*
 * Sends each line to the runtime or, while none exists, to standard error, and turns caught
 * exceptions into error lines.
 */
#include "engine/base/Log.h"

#include <iostream>

#include "engine/base/Errors.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Log(LogLevel level, std::string_view message) {
  if (Runtime::Exists()) {
    TheRuntime().Log(level, message);
  } else {
    WriteToStandardError(level, message);
  }
}

void WriteToStandardError(LogLevel level, std::string_view message) {
  const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::cerr << label << message << '\n';
}

void LogCaught(const std::exception& error, const Object* origin) {
  // The run that raised it has logged why it stopped.
  if (dynamic_cast<const StoppedError*>(&error)) return;
  // Describe is called only on an origin that is still there; a null one leaves the bare message.
  LogError(origin ? origin->Describe() + ": " + error.what() : error.what());
}

}  // namespace engine

/*
 * Sets up a run in a strict order: seed, screen and data folder first, then the hold on that
 * folder, then the runtime, the game's start and one frame. Errors are counted as the platform
 * logs them.
 */
#include "playtest/Session.h"

#include <cstdlib>

namespace playtest {

using namespace engine;

Session::Session(const Options& options, const std::function<void(Runtime&)>& start) {
  platform_.seed = options.seed;
  platform_.screenSize = options.screenSize;
  auto files = std::make_unique<DiskFiles>(options.dataFolder.empty() ? temporaryFolder_.emplace().path
                                                                      : options.dataFolder);
  hold_.emplace(files->folder());
  platform_.dataFiles = std::move(files);
  start(runtime_.emplace(platform_));
  platform_.StepFrame(*runtime_);
}

void Session::SaveScreenshot(const std::filesystem::path& file) {
  if (!renderer_) renderer_.emplace();
  WritePng(renderer_->Screenshot(*runtime_), file);
}

bool Session::Finish() {
  // Closing the runtime may still log errors, so it goes before the count is read. The session's
  // runtime must not be used afterwards.
  runtime_.reset();
  return platform_.errorCount == 0;
}

void Session::CountingPlatform::WriteLog(LogLevel level, std::string_view message) {
  errorCount += level == LogLevel::Error;
  VirtualPlatform::WriteLog(level, message);
}

Session::TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "gridhold-XXXXXX";
  if (!mkdtemp(pattern.data())) throw FileError("cannot make the temporary folder " + pattern);
  path = pattern;
}

// Runs after the runtime and the hold are gone, since members are destroyed in reverse order and
// this one is declared first.
Session::TemporaryFolder::~TemporaryFolder() {
  std::error_code failure;
  std::filesystem::remove_all(path, failure);
  if (failure) LogWarning("cannot remove " + path.string());
}

}  // namespace playtest

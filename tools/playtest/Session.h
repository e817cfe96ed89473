// One run of the real game on a virtual platform, with its data folder, a finger and a camera for
// screenshots. Every sub-command of the tool plays through one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/platform/FolderHold.h"
#include "engine/render/Renderer.h"
#include "playtest/Finger.h"

namespace playtest {

struct Options {
  std::filesystem::path dataFolder;  // empty: a fresh one, removed afterwards
  std::uint64_t seed = 1;
  engine::Vec2i screenSize{540, 1170};
};

class Session {
 public:
  // `start` sets the game up. The first frame has run when this returns.
  Session(const Options& options, const std::function<void(engine::Runtime&)>& start);

  engine::VirtualPlatform& platform() { return platform_; }
  engine::Runtime& runtime() { return *runtime_; }
  Finger finger() { return {platform_, *runtime_}; }

  void SaveScreenshot(const std::filesystem::path& file);

  // Ends the run, and says whether it logged no error, not even while closing.
  bool Finish();

 private:
  struct CountingPlatform : engine::VirtualPlatform {
    int errorCount = 0;

    void WriteLog(engine::LogLevel level, std::string_view message) override;
  };

  struct TemporaryFolder {
    std::filesystem::path path;

    TemporaryFolder();
    ~TemporaryFolder();
  };

  std::optional<TemporaryFolder> temporaryFolder_;
  std::optional<engine::FolderHold> hold_;  // taken before the game reads a file, let go after its last write
  CountingPlatform platform_;
  std::optional<engine::Renderer> renderer_;  // made for the first screenshot
  std::optional<engine::Runtime> runtime_;
};

}  // namespace playtest

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/Errors.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

using namespace engine;

// A second session on a folder that a game holds ends before it reads a thing: not even the
// preferences, which a folder holds here so that a read of them would fail in another way.
TEST(Session, OnAHeldFolderEndsBeforeItReadsAFile) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("gridhold-session-{}", getpid());
  std::filesystem::create_directories(folder / "preferences.json");
  {
    const FolderHold first(folder);
    bool isStarted = false;
    EXPECT_THROW(Session({.dataFolder = folder}, [&](Runtime&) { isStarted = true; }), AlreadyRunningError);
    EXPECT_FALSE(isStarted);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest

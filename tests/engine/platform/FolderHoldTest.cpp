#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/base/Errors.h"
#include "engine/platform/FolderHold.h"
#include "support/PipeEnds.h"
#include "support/RuntimeTest.h"
#include "support/SimulatedDisk.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class FolderHoldTest : public RuntimeTest {
 protected:
  FolderHoldTest() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~FolderHoldTest() override { std::filesystem::remove_all(folder); }

  // A game that holds the folder in a process of its own, which has started a program that outlives it.
  struct OtherGame {
    pid_t game, program;
  };
  OtherGame StartOtherGame() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("no pipe");
    const pid_t game = fork();
    if (game == 0) {
      try {
        const FolderHold hold(folder);
        // The program has the hold's descriptor until it is under way, when the end it was given closes.
        int started[2];
        if (pipe2(started, O_CLOEXEC) != 0) _exit(1);
        const pid_t program = fork();
        if (program < 0) _exit(1);
        if (program == 0) execl("/bin/sleep", "sleep", "60", nullptr), _exit(1);
        close(started[1]);
        char byte;
        if (read(started[0], &byte, 1) == 0 && write(ends[1], &program, sizeof program) == sizeof program)
          pause();
      } catch (...) {
      }
      _exit(1);
    }
    close(ends[1]);
    pid_t program = 0;
    const bool isHeld = read(ends[0], &program, sizeof program) == sizeof program;
    close(ends[0]);
    if (!isHeld || program <= 0) throw Error("the other game did not start");
    return {game, program};
  }

  auto IsRefused() {
    return ThrowsMessage<AlreadyRunningError>(
        HasSubstr("the game is already running on the data folder " + folder.string()));
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("gridhold-hold-{}", getpid());
};

// Also within one process: each start opens the file afresh. The simulated disk locks as the real one.
TEST_F(FolderHoldTest, ASecondHoldIsRefusedWhileTheFirstLasts) {
  std::optional<FolderHold> first(std::in_place, folder);
  EXPECT_THAT([&] { FolderHold second(folder); }, IsRefused());
  first.reset();
  EXPECT_NO_THROW(FolderHold{folder});

  SimulatedDisk disk;
  first.emplace(SimulatedDisk::kFolder, disk);
  EXPECT_THROW((FolderHold{SimulatedDisk::kFolder, disk}), AlreadyRunningError);
  first.reset();
  EXPECT_NO_THROW((FolderHold{SimulatedDisk::kFolder, disk}));
}

// A kill cleans nothing up: the file stays, but the folder is free, even while a program that the killed
// game started lives on.
TEST_F(FolderHoldTest, AGameKilledLeavesItsFolderFree) {
  const OtherGame other = StartOtherGame();
  EXPECT_THAT([&] { FolderHold second(folder); }, IsRefused());
  kill(other.game, SIGKILL);
  int status = 0;
  waitpid(other.game, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / FolderHold::kFileName));
  EXPECT_NO_THROW(FolderHold{folder});
  kill(other.program, SIGKILL);
}

// Where the file system takes no locks the game plays on, and says once what it cannot guard against;
// any other failure of the lock stops it.
TEST_F(FolderHoldTest, AFolderThatCannotLockIsPlayedOnWithOneWarning) {
  for (const int reason : {ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL}) {
    SCOPED_TRACE(std::strerror(reason));
    SimulatedDisk disk;
    disk.lockError = reason;
    platform.notes.clear();
    EXPECT_NO_THROW((FolderHold{SimulatedDisk::kFolder, disk}));
    EXPECT_THAT(platform.notes,
                testing::ElementsAre(testing::AllOf(HasSubstr(std::string(SimulatedDisk::kFolder)),
                                                    HasSubstr("would go unnoticed"))));
  }
  SimulatedDisk disk;
  disk.lockError = EIO;
  EXPECT_THROW((FolderHold{SimulatedDisk::kFolder, disk}), FileError);
}

// As with every file of the folder, what is no plain file under the name is refused, without waiting on it.
TEST_F(FolderHoldTest, ANameHeldByWhatIsNoPlainFileIsRefusedAtOnce) {
  const std::filesystem::path path = folder / FolderHold::kFileName;
  const std::function<void()> makes[] = {
      [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/null", path); },
      [&] { std::filesystem::create_directory(path); },
  };
  for (const auto& make : makes) {
    std::filesystem::remove_all(path);
    make();
    const auto kind = std::filesystem::symlink_status(path).type();
    SCOPED_TRACE(static_cast<int>(kind));
    const PipeEnds otherEnds(path);
    EXPECT_THAT(
        [&] { FolderHold hold(folder); },
        ThrowsMessage<FileError>(fmt::format("cannot use {}: it is not a plain file", path.string())));
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
    EXPECT_FALSE(otherEnds.WasWaitedFor());
  }
}

}  // namespace
}  // namespace engine

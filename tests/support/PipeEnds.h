// The other end of a named pipe, for tests of code that must not wait on one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {

// Stands ready at the other end of a pipe while it lives. Code that waits on the pipe for a second is let
// go, so that a test of code that must not wait fails rather than hangs: a reader that waits finds a
// writer that closes at once, and a writer finds a reader.
class PipeEnds {
 public:
  explicit PipeEnds(const std::filesystem::path& pipe)
      : thread_([this, pipe](std::stop_token stop) {
          using namespace std::chrono_literals;
          for (auto waited = 0ms; waited < 1s; waited += 10ms) {
            if (stop.stop_requested()) return;
            std::this_thread::sleep_for(10ms);
          }
          wasWaitedFor_ = true;
          const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
          while (!stop.stop_requested()) {
            if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
            std::this_thread::sleep_for(10ms);
          }
          close(reader);
        }) {}

  // Something waited on the pipe for a second at least, and had to be let go.
  bool WasWaitedFor() const { return wasWaitedFor_; }

 private:
  std::atomic<bool> wasWaitedFor_ = false;
  std::jthread thread_;
};

}  // namespace engine

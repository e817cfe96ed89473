// The other end of a named pipe, for tests of code that must not wait on one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {

// Stands at the other end of a pipe while it lives, so that code that would wait for one goes on: a
// reader that waits finds a writer that closes at once, and a writer never waits for a reader.
class PipeEnds {
 public:
  explicit PipeEnds(const std::filesystem::path& pipe)
      : thread_([pipe](std::stop_token stop) {
          const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
          for (int tries = 0; tries < 500 && !stop.stop_requested(); ++tries) {
            if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
          close(reader);
        }) {}

 private:
  std::jthread thread_;
};

}  // namespace engine

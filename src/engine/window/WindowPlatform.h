// The platform of a real machine: its window, clock, disk, network and rumble. The app owns it.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/FolderHold.h"
#include "engine/platform/Platform.h"
#include "engine/window/Rumble.h"
#include "engine/window/Window.h"

namespace engine {

// On and Off override what the machine says.
enum class NetworkMode { System, On, Off };

class WindowPlatform final : public Platform {
 public:
  struct Options {
    Window::Options window;
    std::filesystem::path dataFolder;  // if empty, the user's folder for a program of the window's title
    NetworkMode network = NetworkMode::System;
  };

  // Throws FileError, AlreadyRunningError or gl::DisplayError.
  explicit WindowPlatform(const Options& options);

  Window& window() { return window_; }

  Vec2i ScreenSize() const override { return window_.ScreenSize(); }
  std::uint64_t RandomSeed() const override;
  std::int64_t UtcTicks() const override { return SystemUtcTicks(); }
  bool IsNetworkReachable() const override;
  bool WantsSound() const override { return true; }
  Files& files() override { return files_; }
  Publisher& publisher() override { return publisher_; }
  void SetHapticsOpen(bool isOpen) override;
  void PlayHaptic(HapticPreset preset) override;
  void SetTextEntry(bool isOn) override { window_.SetTextEntry(isOn); }

 private:
  NetworkMode network_;
  // Before the window, so that a bad folder, or one that another game holds, is reported without one
  // flashing up.
  DiskFiles files_;
  FolderHold hold_;
  LocalPublisher publisher_;
  Window window_;
  std::optional<Rumble> rumble_;
};

}  // namespace engine

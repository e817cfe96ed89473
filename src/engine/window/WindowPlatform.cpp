/*
 * Builds the disk, the hold on its folder and the window in that order, then answers the engine's
 * questions from them. The rumble exists only while haptics are open.
 */
#include "engine/window/WindowPlatform.h"

#include <SDL.h>

#include <random>

#include "engine/platform/Network.h"

namespace engine {
namespace {

std::filesystem::path UserDataFolder(const std::string& program) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, program.c_str()),
                                                          SDL_free);
  if (!folder) throw FileError(std::string("cannot make the data folder: ") + SDL_GetError());
  // The path copies the characters before SDL frees them.
  return folder.get();
}

}  // namespace

// hold_ reads the folder from files_, so files_ must stay declared before it.
WindowPlatform::WindowPlatform(const Options& options)
    : network_(options.network),
      files_(options.dataFolder.empty() ? UserDataFolder(options.window.title) : options.dataFolder),
      hold_(files_.folder()),
      window_(options.window) {}

std::uint64_t WindowPlatform::RandomSeed() const {
  std::random_device source;
  // The distribution joins as many draws as it takes to fill 64 bits.
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

bool WindowPlatform::IsNetworkReachable() const {
  return network_ == NetworkMode::System ? SystemHasNetwork() : network_ == NetworkMode::On;
}

void WindowPlatform::SetHapticsOpen(bool isOpen) {
  if (!isOpen) {
    rumble_.reset();
  } else if (!rumble_) {
    // Opening twice keeps the device already held.
    rumble_.emplace();
  }
}

void WindowPlatform::PlayHaptic(HapticPreset preset) {
  if (rumble_) rumble_->Play(preset);
}

}  // namespace engine

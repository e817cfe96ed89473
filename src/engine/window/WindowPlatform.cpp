#include "engine/window/WindowPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <random>

namespace engine {
namespace {

std::filesystem::path UserDataFolder(const std::string& program) {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, program.c_str()),
                                                          SDL_free);
  if (!folder) throw FileError(std::string("cannot make the data folder: ") + SDL_GetError());
  return folder.get();
}

bool LeadsOutside(const ifaddrs& link) {
  if (!link.ifa_addr || (link.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) != (IFF_UP | IFF_RUNNING)) {
    return false;
  }
  if (link.ifa_addr->sa_family != AF_INET6) return link.ifa_addr->sa_family == AF_INET;
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(link.ifa_addr)->sin6_addr);
}

// Asks the system only; nothing is sent.
bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (LeadsOutside(*link)) return true;
  }
  return false;
}

}  // namespace

WindowPlatform::WindowPlatform(const Options& options)
    : network_(options.network),
      files_(options.dataFolder.empty() ? UserDataFolder(options.window.title) : options.dataFolder),
      window_(options.window) {}

std::uint64_t WindowPlatform::RandomSeed() const {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

bool WindowPlatform::IsNetworkReachable() const {
  return network_ == NetworkMode::System ? HasNetwork() : network_ == NetworkMode::On;
}

void WindowPlatform::SetHapticsOpen(bool isOpen) {
  if (!isOpen) {
    rumble_.reset();
  } else if (!rumble_) {
    rumble_.emplace();
  }
}

void WindowPlatform::PlayHaptic(HapticPreset preset) {
  if (rumble_) rumble_->Play(preset);
}

}  // namespace engine

// FNV-1a, to tell a damaged file from a good one. It is no defence against someone who means to edit it.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

constexpr std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

}  // namespace engine

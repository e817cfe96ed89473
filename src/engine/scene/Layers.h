// The 32 physics layers: their names, and which of them collide (all do, unless told otherwise).
// The runtime owns the one table that both 2D and 3D physics read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOfLayer(int layer) { return LayerMask{1} << layer; }

class Layers {
 public:
  static constexpr int kCount = 32;

  void Define(int layer, std::string name);
  // Throws KeyNotFoundError.
  int NumberOf(std::string_view name) const;
  // Empty for a name that no layer has.
  LayerMask MaskOf(std::string_view name) const;

  // Set before any body exists.
  void SetCollides(int layer, int other, bool collides);
  LayerMask CollidersOf(int layer) const;

 private:
  std::array<std::string, kCount> names_;
  std::array<LayerMask, kCount> ignored_{};
};

}  // namespace engine

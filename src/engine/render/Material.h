// The look of a mesh's surface. Renderers share a material until one asks for its own copy; copies
// cost nothing to draw. It is an Object, so that tweens can name it as their target.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/render/Shading.h"
#include "engine/tween/Tween.h"

namespace engine {

inline constexpr std::string_view kColorProperty = "_Color";
inline constexpr std::string_view kEmissionProperty = "_EmissionColor";

class Material final : public Object {
 public:
  explicit Material(const Surface& look = {}) : surface(look) {}
  // A new object, without the original's tweens.
  Material(const Material& original) : Object(), surface(original.surface), extras_(original.extras_) {}

  Surface surface;

  // The two properties above are the surface's colour and emission. Any other name is only
  // remembered, and reads as zero until it is set.
  Color GetColor(std::string_view property = kColorProperty) const;
  void SetColor(std::string_view property, const Color& color);
  void SetColor(const Color& color) { surface.color = color; }
  Vec4 GetVector(std::string_view property) const { return GetColor(property).ToVec(); }
  void SetVector(std::string_view property, const Vec4& value) { SetColor(property, Color::FromVec(value)); }

 private:
  std::map<std::string, Color, std::less<>> extras_;
};

using SharedMaterial = std::shared_ptr<Material>;

// MakeMaterial({.color = kBlue, .trim = kGold})
inline SharedMaterial MakeMaterial(const Surface& surface = {}) {
  return std::make_shared<Material>(surface);
}

// For meshes of MeshBuilder::Blob, which lie just above the ground and under every other effect.
inline constexpr Surface kShadowSurface{
    .color = Color::Hex(0x101830, 0.38f), .blend = Blend::Blended, .isLit = false, .order = -10};

namespace tween {

Tween MaterialColor(Material& material, const Color& to, float duration);
Tween MaterialColor(Material& material, std::string_view property, const Color& to, float duration);

}  // namespace tween
}  // namespace engine

/*
 * Reads and writes a material's colours by property name, and animates them with tweens that go
 * through the same two methods. The two known names lead to the surface, others to the extras.
 */
#include "engine/render/Material.h"

#include "engine/tween/Tweens.h"

namespace engine {

Color Material::GetColor(std::string_view property) const {
  if (property == kColorProperty) return surface.color;
  if (property == kEmissionProperty) return surface.emission;
  const auto found = extras_.find(property);
  // Reading an unset name does not add it.
  return found == extras_.end() ? kClear : found->second;
}

void Material::SetColor(std::string_view property, const Color& color) {
  if (property == kColorProperty) {
    surface.color = color;
  } else if (property == kEmissionProperty) {
    surface.emission = color;
  } else {
    extras_.insert_or_assign(std::string(property), color);
  }
}

namespace tween {

Tween MaterialColor(Material& material, const Color& to, float duration) {
  return MaterialColor(material, kColorProperty, to, duration);
}

Tween MaterialColor(Material& material, std::string_view property, const Color& to, float duration) {
  // The tween calls back after this returns, when the view's text may be gone, so the lambdas hold
  // their own copy. The material is held by reference, and is named as the tween's target.
  const std::string name(property);
  return To(
      material, [&material, name] { return material.GetColor(name); },
      [&material, name](const Color& color) { material.SetColor(name, color); }, to, duration);
}

}  // namespace tween
}  // namespace engine

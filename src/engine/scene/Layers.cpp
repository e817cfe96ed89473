/*
 * Keeps each layer's name and a mask of the layers it ignores, so a table of zeros means that all
 * of them collide.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/base/Errors.h"

namespace engine {

void Layers::Define(int layer, std::string name) { At(names_, layer) = std::move(name); }

int Layers::NumberOf(std::string_view name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) throw KeyNotFoundError("there is no layer " + KeyText(name));
  return static_cast<int>(found - names_.begin());
}

LayerMask Layers::MaskOf(std::string_view name) const {
  return std::ranges::count(names_, name) ? MaskOfLayer(NumberOf(name)) : 0;
}

void Layers::SetCollides(int layer, int other, bool collides) {
  LayerMask& first = At(ignored_, layer);
  LayerMask& second = At(ignored_, other);
  // Both rows change together to keep the relation symmetric: SetCollides(2, 5, false) sets bit 5
  // in row 2 and bit 2 in row 5.
  first = collides ? first & ~MaskOfLayer(other) : first | MaskOfLayer(other);
  second = collides ? second & ~MaskOfLayer(layer) : second | MaskOfLayer(layer);
}

LayerMask Layers::CollidersOf(int layer) const { return ~At(ignored_, layer); }

}  // namespace engine

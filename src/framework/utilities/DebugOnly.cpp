/*
 * Turns vectors into bracketed text through a lazy view, so Array formats them while it builds its
 * numbered line and no list of strings is made in between.
 */
#include "framework/utilities/DebugOnly.h"

#include <ranges>

namespace Kernova::DebugOnly {

void Check(bool condition, std::string_view message) {
  if (!condition) Error(Format("Debug check failed: {0}", message));
}

void List_Vector2(const std::vector<Vec2>& list) {
  Array(list | std::views::transform([](Vec2 v) { return Format("({0:#.##}, {1:#.##})", v.x, v.y); }));
}

void List_Vector3(const std::vector<Vec3>& list) {
  Array(list | std::views::transform(
                   [](Vec3 v) { return Format("({0:#.##}, {1:#.##}, {2:#.##})", v.x, v.y, v.z); }));
}

}  // namespace Kernova::DebugOnly

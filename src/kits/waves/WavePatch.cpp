/*
 * Lays a grid of points around a movable centre and answers height and normal queries on it.
 * Raschet_Wave and NewCenter both go through Lay, which matches the points of the new layout to
 * slots by their x and z and rebuilds the triangles. Vertices, keys and marks run in parallel by
 * slot number. Queries look up the three corners of a half cell and fall back to the flat level
 * outside the patch.
 */
#include "kits/waves/WavePatch.h"

#include "framework/utilities/Matt.h"

namespace Kernova {
namespace {

using Quad = std::array<Vec2i, 4>;

// Clockwise, seen from above.
Quad QuadOf(int x1, int x2, int z1, int z2) { return {{{x1, z1}, {x1, z2}, {x2, z2}, {x2, z1}}}; }

// Further out, whole-number coordinates would overflow.
int NearestMultiple(float value, int step) {
  constexpr float kFurthest = 1e9f;
  // For a step of 20, 47 becomes 2.35, then 2, then 40.
  return RoundToInt(std::clamp(value, -kFurthest, kFurthest) / static_cast<float>(step)) * step;
}

}  // namespace

// Projects the point on the line and clamps it to the segment: from (0, 0) to (10, 10), the point
// (10, 0) gives (5, 5). The ends must differ, or there is no direction.
Vec2 FindNearestPointOnLine(Vec2 origin, Vec2 end, Vec2 point) {
  const Vec2 direction = Normalized(end - origin);
  return origin + direction * std::clamp(Dot(point - origin, direction), 0.f, Distance(origin, end));
}

// The strips come first, so the patch's four corners are strip points.
template <class Visit>
void WavePatch::ForEachQuad(Visit visit) const {
  const int edge = settings_.WIDTH_POl_SEA, cell = settings_.SIZE_WAVE;
  const Vec2i low = centre_ - HalfWidth(), high = centre_ + HalfWidth();
  visit(QuadOf(-edge, edge, -edge, low.y), false);
  visit(QuadOf(-edge, low.x, low.y, high.y), false);
  visit(QuadOf(high.x, edge, low.y, high.y), false);
  visit(QuadOf(-edge, edge, high.y, edge), false);
  for (int x = low.x; x < high.x; x += cell) {
    for (int z = low.y; z < high.y; z += cell) visit(QuadOf(x, x + cell, z, z + cell), true);
  }
}

void WavePatch::Raschet_Wave() {
  centre_ = {};
  newVertices.clear();
  posVertices.clear();
  Lay(Origin::FirstBuild);
}

bool WavePatch::NewCenter(float x, float z) {
  const Vec2i centre(NearestMultiple(x, settings_.SIZE_WAVE), NearestMultiple(z, settings_.SIZE_WAVE));
  if (std::exchange(centre_, centre) == centre) return false;
  Lay(Origin::Recentring);
  return true;
}

void WavePatch::Lay(Origin origin) {
  // The slots that stay are all marked before a point is added. In a single pass a new point could
  // take the slot of one that comes later in the layout.
  isVerticesSAME.assign(posVertices.size(), false);
  ForEachQuad([&](const Quad& quad, bool) {
    for (const Vec2i& key : quad) {
      if (const auto slot = SlotOf(key)) isVerticesSAME[*slot] = true;
    }
  });
  newTriangles.clear();
  ForEachQuad([&](const Quad& quad, bool isInPatch) {
    std::array<int, 4> slots;
    for (int corner = 0; corner < 4; ++corner) slots[corner] = Add_Point(quad[corner], isInPatch, origin);
    // Both triangles share the diagonal from slots[0] to slots[2], the one that FacetAt splits a
    // cell along.
    newTriangles.insert(newTriangles.end(), {slots[0], slots[1], slots[2], slots[0], slots[2], slots[3]});
  });
}

int WavePatch::Add_Point(Vec2i key, bool isInPatch, Origin origin) {
  if (const auto known = SlotOf(key)) return *known;
  int slot = static_cast<int>(isVerticesSAME.size()) - 1;
  while (slot >= 0 && isVerticesSAME[slot]) --slot;
  if (slot < 0) {
    slot = static_cast<int>(posVertices.size());
    posVertices.emplace_back();
    newVertices.emplace_back();
    isVerticesSAME.emplace_back();
  }
  isVerticesSAME[slot] = true;
  posVertices[slot] = key;
  newVertices[slot] = Vec3(key.x, settings_.flatLevel, key.y);
  // Comes last, so that the callback can replace the flat height through Vertex.
  settings_.onNewPoint(slot, isInPatch, origin);
  return slot;
}

std::optional<int> WavePatch::SlotOf(Vec2i key) const {
  const auto found = std::ranges::find(posVertices, key);
  return found == posVertices.end() ? std::nullopt
                                    : std::optional(static_cast<int>(found - posVertices.begin()));
}

Mesh WavePatch::ToMesh() const {
  std::vector<Vec2> newUV;
  for (const Vec2i& key : posVertices)
    newUV.push_back(Vec2(key) / static_cast<float>(settings_.WIDTH_POl_SEA));
  return Mesh::Shaded(newVertices, std::move(newUV), newTriangles);
}

bool WavePatch::IsInPatch(const Vec3& pos) const {
  return Matt::Identical_vektor(Matt::Vector2_XZ(pos), Vec2(centre_), static_cast<float>(HalfWidth()));
}

std::optional<WavePatch::Facet> WavePatch::FacetAt(const Vec3& pos) const {
  if (!IsInPatch(pos)) return std::nullopt;
  const int cell = settings_.SIZE_WAVE;
  const Vec2 point = Matt::Vector2_XZ(pos);
  // Rounds down, not towards zero: with a cell of 20, -30 belongs to the corner at -40.
  const Vec2i corner = Vec2i(glm::floor(point / static_cast<float>(cell))) * cell;
  const Vec2 inCell = point - Vec2(corner);
  const bool isAbove = inCell.y > inCell.x;
  const auto low = SlotOf(corner), high = SlotOf(corner + cell);
  const auto side = SlotOf(corner + (isAbove ? Vec2i(0, cell) : Vec2i(cell, 0)));
  if (!low || !high || !side) return std::nullopt;
  return Facet{newVertices[*low], newVertices[*high], newVertices[*side], isAbove};
}

// A blend that meets each corner's height, not the plane of the triangle.
Vec3 WavePatch::Get_PosWave(const Vec3& pos) const {
  const auto facet = FacetAt(pos);
  if (!facet) return Matt::Vector3_Y(pos, settings_.flatLevel);
  const Vec2 point = Matt::Vector2_XZ(pos), low = Matt::Vector2_XZ(facet->low),
             high = Matt::Vector2_XZ(facet->high);
  // At low or high the distance to the diagonal is 0 and that corner's height is left; at the side
  // corner toSide is 0 and its height is. Neither sum can be 0, because the three corners are
  // apart and not in line.
  const float toLow = Distance(point, low), toHigh = Distance(point, high);
  const float onDiagonal = Lerp(facet->low.y, facet->high.y, toLow / (toLow + toHigh));
  const float toDiagonal = Distance(point, FindNearestPointOnLine(low, high, point));
  const float toSide = Distance(point, Matt::Vector2_XZ(facet->side));
  return Matt::Vector3_Y(pos, Lerp(onDiagonal, facet->side.y, toDiagonal / (toSide + toDiagonal)));
}

Vec3 WavePatch::Get_Normal(const Vec3& pos) const {
  const auto facet = FacetAt(pos);
  if (!facet) return kUp;
  const Vec3 diagonal = facet->high - facet->low, edge = facet->side - facet->low;
  // The order of the factors changes with the half, so that the normal points up in both.
  return Normalized(facet->isAboveDiagonal ? Cross(edge, diagonal) : Cross(diagonal, edge));
}

}  // namespace Kernova

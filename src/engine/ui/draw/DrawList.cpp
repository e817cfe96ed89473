/*
 * Turns each rectangle a widget draws into a convex polygon and then into triangles, appended to
 * one vertex array. Begin empties the frame. After that, Add rejects what lies outside the clip,
 * forgets what a screen-filling opaque quad hides, cuts to the clip and emits, with extra cuts
 * where the clip has soft edges. Batches point into the vertex array by index, so the two are
 * cleared together and vertices are only appended.
 */
#include "engine/ui/draw/DrawList.h"

#include <cmath>

#include "engine/picture/Align.h"

namespace engine {
namespace {

// A quad, and what four straight cuts can make of it.
struct Polygon {
  // A straight cut adds at most one corner to a convex shape. Four corners, four clip cuts and
  // four fade cuts make 12.
  std::array<DrawList::Vertex, 12> corners;
  int count = 0;

  // Keeps the part where side * (position[axis] - limit) is not negative.
  Polygon Cut(int axis, float limit, float side) const {
    Polygon kept;
    for (int i = 0; i < count; ++i) {
      const DrawList::Vertex &from = corners[i], &to = corners[(i + 1) % count];
      const float start = side * (from.position[axis] - limit), end = side * (to.position[axis] - limit);
      if (start >= 0) kept.corners[kept.count++] = from;
      // A corner on the line was already kept above, so it must not be added again as a crossing.
      // Past this test the signs differ, so the division below cannot be by zero.
      if (start * end >= 0) continue;
      // With start 3 and end -1, t is 0.75: the crossing lies three quarters of the way along.
      const float t = start / (start - end);
      kept.corners[kept.count++] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color,
                                    from.greyness};
    }
    return kept;
  }
};

// Cuts a shape at the inner lines of the soft edges, so that the fade is linear across each piece and
// its corners carry it exactly.
int SplitAtFade(const Polygon& shape, const EdgeFade& fade, std::array<Polygon, 9>& pieces) {
  // Two lines per axis leave at most three strips each way, hence room for 3 x 3 pieces.
  pieces[0] = shape;
  int count = 1;
  for (int axis : {0, 1}) {
    const float lines[] = {fade.low[axis] > 0 ? fade.band.min[axis] + fade.low[axis] : NAN,
                           fade.high[axis] > 0 ? fade.band.max[axis] - fade.high[axis] : NAN};
    for (const float line : lines) {
      if (std::isnan(line)) continue;
      // The count is fixed beforehand, so that pieces split off by this line are not cut by it
      // again.
      for (int i = 0, before = count; i < before; ++i) {
        const Polygon above = pieces[i].Cut(axis, line, 1);
        if (above.count < 3) continue;
        pieces[i] = pieces[i].Cut(axis, line, -1);
        if (pieces[i].count < 3) {
          pieces[i] = above;
        } else {
          pieces[count++] = above;
        }
      }
    }
  }
  return count;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  // Between the outermost pixel centres.
  screen_ = {Vec2(0.5f), screenSize - 0.5f};
  vertices_.clear();
  batches_.clear();
  coversScreen_ = false;
}

void DrawList::Add(const Placement& plane, const Rect& rect, const AtlasRegion& region, const Rect& part,
                   const Paint& paint) {
  const auto& [color, greyness, clip, fade] = paint;
  const Rect box = plane.Around(rect);
  if (!box.Overlaps(clip)) return;
  // Only for an upright plane is the bounding box the quad itself; a turned quad could leave
  // screen corners bare.
  if (region.isOpaque && color.a >= 1 && plane.IsUpright() && !fade.IsSoft() &&
      Encloses(box.Intersection(clip), screen_)) {
    vertices_.clear();
    batches_.clear();
    coversScreen_ = true;
  }

  const auto positions = plane.Corners(rect);
  const auto uvs = Placement{}.Corners({PointIn(region.uv, part.min), PointIn(region.uv, part.max)});
  const std::uint32_t tint = color.Shaded(Clamp01(color.a)).Packed();
  Polygon shape{.count = 4};
  for (int i = 0; i < 4; ++i) shape.corners[i] = {positions[i], uvs[i], tint, greyness};
  if (!Encloses(clip, box)) {
    for (int axis : {0, 1}) shape = shape.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);
  }

  // Only the last batch may grow, to keep the order back to front: textures A, B, A give three
  // batches.
  if (batches_.empty() || batches_.back().texture != region.texture) {
    batches_.push_back({region.texture, static_cast<int>(vertices_.size()), 0});
  }
  const auto emit = [&](const Polygon& piece) {
    // A fan from corner 0, which suits convex shapes: six corners give four triangles, fewer than
    // three give none.
    for (int i = 2; i < piece.count; ++i) {
      vertices_.insert(vertices_.end(), {piece.corners[0], piece.corners[i - 1], piece.corners[i]});
      batches_.back().count += 3;
    }
  };
  if (!fade.IsSoft()) return emit(shape);

  std::array<Polygon, 9> pieces;
  const int count = SplitAtFade(shape, fade, pieces);
  for (int p = 0; p < count; ++p) {
    Polygon& piece = pieces[p];
    for (int i = 0; i < piece.count; ++i) {
      const float alpha = Clamp01(color.a) * fade.At(piece.corners[i].position);
      // The fade has to scale the colour as well as the alpha, since the vertex is premultiplied.
      // Alpha 0.5 at a fade of 0.5 gives 0.25 for both.
      piece.corners[i].color = color.Shaded(alpha).WithAlpha(alpha).Packed();
    }
    emit(piece);
  }
}

}  // namespace engine

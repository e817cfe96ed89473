/*
 * Collects what a view shows in two forms: mesh instances grouped in an ordered map, and flat
 * quads appended to one vertex array and described by runs. Begin comes first, since it sets the
 * view and the atlas that the rest relies on, and BeginQuads comes before AddQuad, which extends
 * the latest run. SortedRuns reorders only the runs; their vertices stay where they are.
 */
#include "engine/render/SceneList.h"

#include <algorithm>

namespace engine {
namespace {

std::uint32_t Premultiplied(const Color& color, Blend blend) {
  const float alpha = blend == Blend::Opaque ? 1 : Clamp01(color.a);
  return color.Shaded(alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha).Packed();
}

}  // namespace

void SceneList::Begin(const View& view, Atlas& atlas) {
  view_ = &view;
  atlas_ = &atlas;
  // Drops the batches that got nothing since the last Begin. The others keep their storage but may
  // stay empty this time, and then their mesh pointer is a leftover that must not be followed.
  std::erase_if(batches_, [](const auto& entry) { return entry.second.instances.empty(); });
  for (auto& [key, batch] : batches_) batch.instances.clear();
  flatVertices_.clear();
  runs_.clear();
}

void SceneList::AddMesh(const Mesh& mesh, SubMesh part, const Mat4& place, const Surface& surface) {
  const bool isBlended = surface.blend != Blend::Opaque;
  if (part.count == 0 || (isBlended && surface.color.a <= 0)) return;

  // Opaque surfaces ignore their order and share 0, which makes for fewer batches. Mirrored places
  // are kept apart because they reverse the winding of the triangles.
  Batch& batch = batches_[{isBlended, isBlended ? surface.order : 0, mesh.Fingerprint(), part.start,
                           part.count, glm::determinant(Mat3(place)) < 0}];
  // Renewed with each instance, since the key holds only a fingerprint and an earlier mesh with
  // the same one may be gone.
  batch.mesh = &mesh;
  // Transposing turns the first three rows of the matrix into columns; the fourth is 0, 0, 0, 1
  // for such a place and is left out.
  batch.instances.push_back({.rows = glm::mat3x4(glm::transpose(place)),
                             .color = surface.color.ToVec(),
                             .trim = surface.trim.ToVec(),
                             .coverage = surface.blend == Blend::Additive ? 0.f : 1.f,
                             .emission = surface.emission.ToVec(),
                             .lit = surface.isLit ? 1.f : 0.f});
}

// Zero stands first in std::max because the first argument is returned when the comparison with
// the second fails. Negative depths become 0 too.
void SceneList::BeginQuads(const Vec3& position, Blend blend, int order) {
  quadBlend_ = blend;
  // A position that is not a number must not upset the sorting.
  const float depth = std::max(0.f, view_->DepthOf(position));
  runs_.push_back({order, depth, static_cast<int>(flatVertices_.size()), 0, nullptr});
}

void SceneList::AddQuad(const Quad& quad, const AtlasRegion& picture) {
  // A copy, because push_back may move the runs. The new run inherits order and depth, so the two
  // stay together when sorted.
  if (const Run last = runs_.back(); last.count > 0 && last.texture != picture.texture) {
    runs_.push_back({last.order, last.depth, last.first + last.count, 0, nullptr});
  }
  const Rect& uv = picture.uv;
  const std::array<Vec2, 4> uvs{uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}};
  for (int i = 0; i < 4; ++i) {
    flatVertices_.push_back({quad[i].position, uvs[i], Premultiplied(quad[i].color, quadBlend_)});
  }
  runs_.back().texture = picture.texture;
  runs_.back().count += 4;
}

void SceneList::AddQuad(const Rect& rect, const Mat4& place, const Color& color, const AtlasRegion& picture) {
  const auto corner = [&](float x, float y) { return Corner{place * Vec4(x, y, 0, 1), color}; };
  AddQuad({corner(rect.min.x, rect.min.y), corner(rect.min.x, rect.max.y), corner(rect.max.x, rect.max.y),
           corner(rect.max.x, rect.min.y)},
          picture);
}

std::span<const SceneList::Run> SceneList::SortedRuns() {
  std::erase_if(runs_, [](const Run& run) { return run.count == 0; });
  // Far before near within an order: depths 5 and 9 in order 0 and 20 in order 1 come out as 9, 5,
  // 20. Without empty runs `first` is unique, so ties keep the order of adding and no stable sort
  // is needed.
  std::ranges::sort(runs_, {}, [](const Run& run) { return std::tuple(run.order, -run.depth, run.first); });
  return runs_;
}

}  // namespace engine

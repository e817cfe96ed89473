/*
 * Checks a mesh's lists before taking them in, and derives bounds, normals and a fingerprint from
 * them. Indices are checked against the positions, and sub-meshes against the indices, so a new
 * mesh is filled in that order, as Shaded does. Bounds follow each change of the positions, but
 * normals change only when set or recomputed.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <bit>

#include "engine/base/Errors.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

void CheckCorners(const std::vector<int>& indices, const std::vector<Vec3>& positions) {
  // The item is dropped: At is called only for its check of the index.
  for (const int index : indices) At(positions, index);
}

class Digest {
 public:
  std::uint64_t Value() const { return value_; }

  template <class Item>
  void Add(const std::vector<Item>& list) {
    // The length goes in first, so that an empty list counts too and items cannot pass from one
    // list to the next unnoticed.
    Add(static_cast<int>(list.size()));
    for (const Item& item : list) Add(item);
  }

 private:
  // The old value goes into each step, which makes the order of the words matter.
  void Add(int word) { value_ = Random(value_ ^ static_cast<std::uint32_t>(word)).Next(); }

  template <int N>
  void Add(const Vec<N>& vector) {
    // The bits are taken, not a rounded number, so the slightest change of a coordinate counts; 0
    // and -0 differ as well.
    for (int i = 0; i < N; ++i) Add(std::bit_cast<int>(vector[i]));
  }

  void Add(const Paint& paint) {
    Add(paint.color.ToVec());
    // Packs three fields into one word: source 1, glowing and not soft gives 4 + 2 + 0 = 6.
    Add(static_cast<int>(paint.source) << 2 | paint.isGlowing << 1 | paint.isSoft);
  }

  std::uint64_t value_ = 0;
};

}  // namespace

Mesh Mesh::Shaded(std::vector<Vec3> positions, std::vector<Vec2> uv, std::vector<int> indices,
                  std::vector<SubMesh> subMeshes) {
  Mesh mesh;
  mesh.SetPositions(std::move(positions));
  mesh.SetUv(std::move(uv));
  mesh.SetIndices(std::move(indices));
  if (!subMeshes.empty()) mesh.SetSubMeshes(std::move(subMeshes));
  mesh.RecomputeNormals();
  return mesh;
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
  // The indices in place must fit the new positions, so a list too short for them is refused
  // before anything changes.
  CheckCorners(indices_, positions);
  Replace(positions_, std::move(positions));
  RecomputeBounds();
}

void Mesh::SetNormals(std::vector<Vec3> normals) { Replace(normals_, std::move(normals)); }

void Mesh::SetUv(std::vector<Vec2> uv) { Replace(uv_, std::move(uv)); }

void Mesh::SetPaints(std::vector<Paint> paints) { Replace(paints_, std::move(paints)); }

void Mesh::SetIndices(std::vector<int> indices) {
  if (indices.size() % 3 != 0) throw OutOfRangeError("an index list ends in the middle of a triangle");
  CheckCorners(indices, positions_);
  Replace(indices_, std::move(indices));
  // The old ranges may not fit the new list, so one sub-mesh covers it all. Sub-meshes therefore
  // have to be set after the indices.
  subMeshes_ = {{0, static_cast<int>(indices_.size())}};
}

void Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
  for (const auto [start, count] : subMeshes) {
    // Subtracting avoids the overflow that start + count could meet. Of 12 indices, a start of 6
    // leaves 6, so a count of 9 is refused.
    if (start < 0 || count < 0 || count > std::ssize(indices_) - start) {
      throw OutOfRangeError("a sub-mesh reaches outside the index list");
    }
    if (start % 3 != 0 || count % 3 != 0) throw OutOfRangeError("a sub-mesh splits a triangle");
  }
  subMeshes_ = std::move(subMeshes);
  // The sub-meshes are no part of the fingerprint, but a change of them still needs a new
  // revision.
  revision_ = NextRevision();
}

void Mesh::RecomputeNormals() {
  std::vector<Vec3> normals(positions_.size());
  for (std::size_t i = 0; i < indices_.size(); i += 3) {
    const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    // Left at its full length, twice the triangle's area, so larger triangles weigh more in the
    // normal of a shared corner.
    const Vec3 facing = Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    for (const int corner : {a, b, c}) normals[corner] += facing;
  }
  // Not Normalized(), which would take the normal of a tiny triangle for none.
  for (Vec3& normal : normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : kZero;
  SetNormals(std::move(normals));
}

void Mesh::RecomputeBounds() {
  // Starts from the first position, or the bounds would take in the origin as well.
  bounds_ = positions_.empty() ? Bounds{} : Bounds{positions_[0], positions_[0]};
  for (const Vec3& position : positions_) bounds_.Encapsulate(position);
}

std::uint64_t Mesh::NextRevision() {
  static std::atomic<std::uint64_t> last = 0;
  // One counter serves all meshes, so no two changes share a revision, even across threads. The
  // first is 1. Only the count itself must be atomic, hence the relaxed order.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint64_t Mesh::Fingerprint() const {
  // Worked out when first asked for, then kept, since it walks through every list.
  if (!fingerprint_) {
    Digest digest;
    digest.Add(positions_);
    digest.Add(normals_);
    digest.Add(uv_);
    digest.Add(paints_);
    digest.Add(indices_);
    fingerprint_ = digest.Value();
  }
  return *fingerprint_;
}

}  // namespace engine

// Triangles in main memory: one index list, divided into sub-meshes that each take a material.
// A mesh is a plain value that may be rewritten at any time; models share theirs as a SharedMesh.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace engine {

// How a vertex is coloured. One mesh serves both sides and every level, because some of its
// vertices take their colour from the material.
struct Paint {
  enum class Source : std::uint8_t { Own, Main, Trim };

  Color color;  // for Main and Trim, a factor on the material's colour
  Source source = Source::Own;
  bool isGlowing = false;  // ignores the light: fire, magic, a lit window
  bool isSoft = false;     // fades from uv (0.5, 0.5) to nothing at the rim; needs a blended material

  constexpr Paint(const Color& own) : color(own) {}
  static constexpr Paint Main(float shade = 1) { return {kWhite.Shaded(shade), Source::Main}; }
  static constexpr Paint Trim(float shade = 1) { return {kWhite.Shaded(shade), Source::Trim}; }
  static constexpr Paint Glow(Paint paint) {
    paint.isGlowing = true;
    return paint;
  }

 private:
  constexpr Paint(const Color& shade, Source source) : color(shade), source(source) {}
};

struct SubMesh {
  int start = 0;  // in the index list
  int count = 0;

  friend bool operator==(const SubMesh&, const SubMesh&) = default;
};

class Mesh {
 public:
  // With its normals worked out. Without sub-meshes, all triangles are one.
  static Mesh Shaded(std::vector<Vec3> positions, std::vector<Vec2> uv, std::vector<int> indices,
                     std::vector<SubMesh> subMeshes = {});

  const std::vector<Vec3>& Positions() const { return positions_; }
  // These three may be shorter than the positions. A vertex without a paint is Paint::Main().
  const std::vector<Vec3>& Normals() const { return normals_; }
  const std::vector<Vec2>& Uv() const { return uv_; }
  const std::vector<Paint>& Paints() const { return paints_; }
  // Three to a triangle, clockwise seen from its front.
  const std::vector<int>& Indices() const { return indices_; }
  const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
  const Bounds& LocalBounds() const { return bounds_; }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

  void Clear() { *this = {}; }
  // Also recomputes the bounds. Throws OutOfRangeError if a triangle would lose a corner.
  void SetPositions(std::vector<Vec3> positions);
  void SetNormals(std::vector<Vec3> normals);
  void SetUv(std::vector<Vec2> uv);
  void SetPaints(std::vector<Paint> paints);
  // Makes the whole list one sub-mesh. Throws OutOfRangeError for an index without a position or a
  // broken triangle.
  void SetIndices(std::vector<int> indices);
  // Throws OutOfRangeError for a range outside the index list, or one that starts or ends in the
  // middle of a triangle.
  void SetSubMeshes(std::vector<SubMesh> subMeshes);

  // Each vertex gets the mean normal of the triangles that share it, weighted by their areas.
  void RecomputeNormals();
  void RecomputeBounds();

  // Equal for meshes that look the same, which are therefore uploaded once and drawn together.
  std::uint64_t Fingerprint() const;
  // Another number after every change through the setters, and for every mesh built; a copy keeps its
  // original's. Unlike the fingerprint it costs nothing, so that a caller can tell cheaply whether
  // anything has changed the mesh since it last looked.
  std::uint64_t Revision() const { return revision_; }

 private:
  static std::uint64_t NextRevision();

  template <class List>
  void Replace(List& list, List contents) {
    list = std::move(contents);
    fingerprint_.reset();
    revision_ = NextRevision();
  }

  std::vector<Vec3> positions_, normals_;
  std::vector<Vec2> uv_;
  std::vector<Paint> paints_;
  std::vector<int> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
  mutable std::optional<std::uint64_t> fingerprint_;
  std::uint64_t revision_ = NextRevision();
};

using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace engine

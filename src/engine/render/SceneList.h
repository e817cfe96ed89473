// Everything that one picture of the world shows, sorted into batches as it is added. The renderer
// owns it, the scene pass draws it, and its storage is reused from frame to frame.
#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/picture/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"
#include "engine/render/View.h"

namespace engine {

class SceneList {
 public:
  // Colours travel with the instance, so that meshes with materials of their own still share a batch.
  struct Instance {
    glm::mat3x4 rows;
    Vec4 color;
    Vec3 trim;
    float coverage;  // 0 adds light, 1 hides what is behind
    Vec3 emission;
    float lit;
  };
  // Ordered as the batches are drawn.
  struct BatchKey {
    bool isBlended;
    int order;
    std::uint64_t mesh;
    int start, count;
    bool isMirrored;

    auto operator<=>(const BatchKey&) const = default;
  };
  struct Batch {
    const Mesh* mesh = nullptr;
    std::vector<Instance> instances;
  };

  struct Corner {
    Vec3 position;
    Color color;
  };
  // Bottom left, top left, top right and bottom right of the picture.
  using Quad = std::array<Corner, 4>;
  struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    std::uint32_t color;  // premultiplied
  };
  // Quads that follow each other and share a texture and a place in the order.
  struct Run {
    int order;
    float depth;
    int first, count;  // of the flat vertices
    const gl::Texture* texture;
  };

  void Begin(const View& view, Atlas& atlas);

  const View& SeenFrom() const { return *view_; }
  Atlas& Pictures() const { return *atlas_; }

  // The mesh must stay as it is until the list is drawn.
  void AddMesh(const Mesh& mesh, SubMesh part, const Mat4& place, const Surface& surface);

  // The quads that follow are sorted as one thing that stands at `position`, and keep their order.
  void BeginQuads(const Vec3& position, Blend blend, int order);
  // Unlit and seen from both sides.
  void AddQuad(const Quad& quad, const AtlasRegion& picture);
  // A rectangle of the x-y plane of `place`.
  void AddQuad(const Rect& rect, const Mat4& place, const Color& color, const AtlasRegion& picture);

  const std::map<BatchKey, Batch>& Batches() const { return batches_; }
  const std::vector<FlatVertex>& FlatVertices() const { return flatVertices_; }
  std::span<const Run> SortedRuns();

 private:
  const View* view_ = nullptr;
  Atlas* atlas_ = nullptr;
  std::map<BatchKey, Batch> batches_;
  std::vector<FlatVertex> flatVertices_;
  std::vector<Run> runs_;
  Blend quadBlend_ = Blend::Blended;
};

}  // namespace engine

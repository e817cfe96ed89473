// One frame of the UI as triangles in screen pixels, back to front, clipped and grouped by texture.
// The UI pass owns it and refills it every frame without allocating.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/picture/Atlas.h"
#include "engine/ui/Placement.h"

namespace engine {

class DrawList {
 public:
  struct Vertex {
    Vec2 position, uv;
    std::uint32_t color;  // premultiplied
    float greyness;
  };
  struct Paint {
    Color color;
    float greyness;
    Rect clip;  // on the screen
    EdgeFade fade{};
  };
  struct Batch {
    const gl::Texture* texture;
    int first, count;
  };

  void Begin(Vec2 screenSize);
  // Shows the `part` (in fractions) of a region on a rectangle of a plane.
  void Add(const Placement& plane, const Rect& rect, const AtlasRegion& region, const Rect& part,
           const Paint& paint);

  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const Batch> Batches() const { return batches_; }
  // Whether something opaque fills the screen, so that nothing beneath the UI needs drawing.
  bool CoversScreen() const { return coversScreen_; }

 private:
  Rect screen_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  bool coversScreen_ = false;
};

}  // namespace engine

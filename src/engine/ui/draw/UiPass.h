// Draws every canvas over the world, a draw call for each run of quads that share a texture. The
// renderer owns it.
#pragma once

#include "engine/gl/Buffer.h"
#include "engine/gl/Program.h"
#include "engine/ui/draw/DrawList.h"

namespace engine {

class UiPass {
 public:
  UiPass();

  // Gathers the frame. Do it before binding the target, since a painted sprite may draw elsewhere.
  void Gather(Atlas& atlas);
  const DrawList& Gathered() const { return list_; }

  // Into the bound target.
  void Draw();

 private:
  DrawList list_;
  gl::Program program_;
  gl::Buffer buffer_;
  gl::VertexArray vertexArray_;
};

}  // namespace engine

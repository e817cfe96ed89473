// Draws a SceneList with GL: each batch of meshes in one instanced call, then the flat things. All
// lighting is done per vertex, since a software rasteriser pays dearly for every line of a fragment
// shader. The renderer owns the pass.
#pragma once

#include "engine/gl/Buffer.h"
#include "engine/gl/Program.h"
#include "engine/render/DrawCounts.h"
#include "engine/render/MeshCache.h"
#include "engine/render/SceneList.h"

namespace engine {

class ScenePass {
 public:
  ScenePass();

  // Draws into the bound target, and leaves depth test, culling and blending switched off.
  DrawCounts Draw(SceneList& list, const Lighting& lighting);

 private:
  void Upload(const SceneList& list, std::span<const SceneList::Run> runs);
  void SetUniforms(const View& view, const Lighting& lighting) const;
  void DrawBatch(const SceneList::BatchKey& key, const SceneList::Batch& batch);
  // Takes the runs below an order off the front of the list and draws them.
  void DrawRunsBelow(long long order, std::span<const SceneList::Run>& runs);

  gl::Program opaque_, blended_, flat_;
  MeshCache meshes_;
  gl::Buffer instanceBuffer_, flatBuffer_;
  gl::VertexArray flatArray_;
  std::vector<SceneList::Instance> instances_;
  std::vector<SceneList::FlatVertex> flatTriangles_;
  int nextInstance_ = 0, nextFlatVertex_ = 0;
  DrawCounts counts_;
};

}  // namespace engine

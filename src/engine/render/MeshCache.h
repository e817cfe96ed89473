// The meshes that are on the graphics side, found by their fingerprint. A mesh is uploaded when it is
// first drawn and dropped once it has been out of use for a while. The scene pass owns the cache.
#pragma once

#include <unordered_map>

#include "engine/gl/Buffer.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshCache {
 public:
  // The mesh's vertices and indices, in attributes 0 to 4.
  gl::VertexArray& ArrayOf(const Mesh& mesh);
  void EndFrame();

 private:
  struct Uploaded {
    gl::VertexArray array;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    int idleFrames = 0;

    explicit Uploaded(const Mesh& mesh);
  };

  std::unordered_map<std::uint64_t, Uploaded> meshes_;
};

}  // namespace engine

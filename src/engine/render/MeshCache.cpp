/*
 * Turns a mesh into vertex and index buffers when it is first asked for and returns the same
 * vertex array from then on. Meshes with equal fingerprints share an upload; a mesh whose look has
 * changed gets a new one while the old one ages. EndFrame counts the idle frames that ArrayOf sets
 * back to 0, so it belongs once at the end of each frame.
 */
#include "engine/render/MeshCache.h"

namespace engine {
namespace {

constexpr int kLongestIdleFrames = 120;

struct Vertex {
  Vec3 position, normal;
  Vec4 color;
  Vec3 roles;  // takes the main colour, takes the trim, glows
  Vec2 blur;   // from the middle of a soft spot, 1 at its rim
};

template <class Item>
Item ItemOr(const std::vector<Item>& list, std::size_t index, const Item& fallback) {
  return index < list.size() ? list[index] : fallback;
}

std::vector<Vertex> VerticesOf(const Mesh& mesh) {
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.Positions().size());
  for (std::size_t i = 0; i < mesh.Positions().size(); ++i) {
    const Paint paint = ItemOr(mesh.Paints(), i, Paint::Main());
    // The uv from 0 to 1 become -1 to 1 here, which puts the middle of a soft spot at (0, 0).
    // Other vertices get (0, 0) throughout and so never near the rim.
    vertices.push_back(
        {mesh.Positions()[i], ItemOr(mesh.Normals(), i, kUp), paint.color.ToVec(),
         Vec3(paint.source == Paint::Source::Main, paint.source == Paint::Source::Trim, paint.isGlowing),
         paint.isSoft ? ItemOr(mesh.Uv(), i, Vec2(0.5f)) * 2.f - 1.f : Vec2(0)});
  }
  return vertices;
}

}  // namespace

MeshCache::Uploaded::Uploaded(const Mesh& mesh) {
  vertices.Fill(VerticesOf(mesh), GL_STATIC_DRAW);
  array.Read<Vertex>(vertices, {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                                {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                                {2, 4, GL_FLOAT, offsetof(Vertex, color)},
                                {3, 3, GL_FLOAT, offsetof(Vertex, roles)},
                                {4, 2, GL_FLOAT, offsetof(Vertex, blur)}});
  indices.Fill(mesh.Indices(), GL_STATIC_DRAW);
}

gl::VertexArray& MeshCache::ArrayOf(const Mesh& mesh) {
  // The upload happens only if the fingerprint is new. The returned array stays valid until
  // EndFrame drops its entry.
  Uploaded& uploaded = meshes_.try_emplace(mesh.Fingerprint(), mesh).first->second;
  uploaded.idleFrames = 0;
  return uploaded.array;
}

void MeshCache::EndFrame() {
  for (auto& [fingerprint, uploaded] : meshes_) ++uploaded.idleFrames;
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.idleFrames > kLongestIdleFrames; });
}

}  // namespace engine

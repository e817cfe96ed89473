/*
 * Draws a mesh at its node by handing each sub-mesh and its material to the scene list, provided
 * the bounds are in view. OwnMesh and OwnMaterial replace the shared pointer with one to a copy,
 * and since Draw reads that same pointer, changes to the copy show.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/SceneList.h"
#include "engine/scene/Node.h"

namespace engine {

void MeshHolder::SetMesh(SharedMesh mesh) {
  // Setting the own mesh again keeps it; any other mesh ends it, and the next OwnMesh makes a
  // fresh copy.
  if (mesh != ownMesh_) ownMesh_.reset();
  mesh_ = std::move(mesh);
}

const std::shared_ptr<Mesh>& MeshHolder::OwnMesh() {
  if (!ownMesh_) mesh_ = ownMesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
  return ownMesh_;
}

MeshRenderer::MeshRenderer(SharedMesh mesh, SharedMaterial material)
    : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}

MeshRenderer::MeshRenderer(SharedMesh mesh, std::vector<SharedMaterial> materials)
    : MeshHolder(std::move(mesh)), materials_(std::move(materials)) {}

const SharedMaterial& MeshRenderer::GetMaterial(int slot) const { return At(materials_, slot); }

void MeshRenderer::SetMaterial(SharedMaterial material, int slot) {
  At(materials_, slot) = std::move(material);
}

Material& MeshRenderer::OwnMaterial(int slot) {
  SharedMaterial& material = At(materials_, slot);
  if (!material) throw MissingObjectError("an empty material slot on " + Describe());
  ownMaterials_.resize(materials_.size());
  // They differ on first use and after the slot was given another material, and then a new copy is
  // due.
  if (ownMaterials_[slot].Get() != material.get()) {
    material = std::make_shared<Material>(*material);
    ownMaterials_[slot] = *material;
  }
  return *material;
}

void MeshRenderer::Draw(SceneList& list) const {
  const Mesh* mesh = GetMesh().get();
  if (!mesh) return;
  const Mat4 place = node().LocalToWorld();
  if (!list.SeenFrom().Sees(Transformed(mesh->LocalBounds(), place))) return;

  // Stops at the shorter list, so surplus materials or sub-meshes are passed over.
  for (std::size_t slot = 0; slot < std::min(materials_.size(), mesh->SubMeshes().size()); ++slot) {
    if (materials_[slot]) list.AddMesh(*mesh, mesh->SubMeshes()[slot], place, materials_[slot]->surface);
  }
}

Bounds MeshRenderer::WorldBounds() const {
  return Transformed(GetMesh() ? GetMesh()->LocalBounds() : Bounds{}, node().LocalToWorld());
}

}  // namespace engine

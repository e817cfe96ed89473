// Shows a mesh at its node, with one material for each sub-mesh. It is also the node's mesh holder.
// Mesh and materials are shared with other nodes until this one asks for its own.
//
//   node.Add<MeshRenderer>(TowerMesh(), MakeMaterial({.color = kBlue}));
#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// The face of a component for code that reads or rewrites its mesh.
class MeshHolder {
 public:
  explicit MeshHolder(SharedMesh mesh) : mesh_(std::move(mesh)) {}
  virtual ~MeshHolder() = default;

  // May be null.
  const SharedMesh& GetMesh() const { return mesh_; }
  void SetMesh(SharedMesh mesh);
  // A copy for this node alone, made on first use, or an empty mesh where there was none. What is
  // written to it shows.
  const std::shared_ptr<Mesh>& OwnMesh();

 private:
  SharedMesh mesh_;
  std::shared_ptr<Mesh> ownMesh_;
};

class MeshRenderer : public Drawable, public MeshHolder {
 public:
  explicit MeshRenderer(SharedMesh mesh = nullptr, SharedMaterial material = MakeMaterial());
  MeshRenderer(SharedMesh mesh, std::vector<SharedMaterial> materials);

  // A sub-mesh without a material is not drawn.
  const std::vector<SharedMaterial>& Materials() const { return materials_; }
  void SetMaterials(std::vector<SharedMaterial> materials) { materials_ = std::move(materials); }
  // These three throw OutOfRangeError for a slot that the list does not have.
  const SharedMaterial& GetMaterial(int slot = 0) const;
  void SetMaterial(SharedMaterial material, int slot = 0);
  // A copy for this renderer alone, made on first use. It ends, with its tweens, when the slot is
  // given another material.
  Material& OwnMaterial(int slot = 0);

  void Draw(SceneList& list) const override;
  Bounds WorldBounds() const override;

 private:
  std::vector<SharedMaterial> materials_;
  std::vector<Ref<Material>> ownMaterials_;  // by slot
};

}  // namespace engine

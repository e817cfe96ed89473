// The scene service for quakes: it copies a column out of a ground mesh, and lets a bump rise and settle
// on a mesh, one at a time. Points and widths are in the mesh's own space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

class ISplitManager_Earthquake3d {
 public:
  // The new object's mesh and collider become the upright column of half-width `width`. A centre whose x
  // or z, or a width, is not a finite number throws OutOfRangeError, and the new object stays as it was.
  virtual void NewMesh(Node& GOB_oldMesh, Node& GOB_newMesh, const Vec3& pointCentr, float width) = 0;
  // The curve gives the bump's profile, from its rim at time 0 to its middle at time 1. A bump still
  // under way stays as it stands. A bump whose mesh is cut, rewritten or replaced while it runs stops
  // there, and leaves the mesh and its collider as they were made.
  virtual void NewMesh_Anim(Node& GOB_Mesh, const Vec3& pointCentr, float width, float height, float dur,
                            const Curve& widthCurve) = 0;

 protected:
  ~ISplitManager_Earthquake3d() = default;
};

class SplitManager_Earthquake3d : public AbstractService<ISplitManager_Earthquake3d>,
                                  public ISplitManager_Earthquake3d {
 public:
  void NewMesh(Node& GOB_oldMesh, Node& GOB_newMesh, const Vec3& pointCentr, float width) override;
  void NewMesh_Anim(Node& GOB_Mesh, const Vec3& pointCentr, float width, float height, float dur,
                    const Curve& widthCurve) override;
  void SetAnim(float forceTime);

 private:
  bool HoldsWhatWasWritten() const;

  std::vector<Vec3> verticesBase;
  std::vector<Vec3> verticesNow;  // what the last step wrote
  std::uint64_t written = 0;      // the mesh's revision as the last step left it
  std::vector<float> forceWhere;
  std::shared_ptr<Mesh> from_Mesh;
  Ref<MeshHolder> meshHolder;
  Tween mySequence;
  Ref<MeshCollider> meshCollider;
};

}  // namespace Kernova

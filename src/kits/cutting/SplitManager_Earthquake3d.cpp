#include "kits/cutting/SplitManager_Earthquake3d.h"

#include "engine/tween/Tweens.h"
#include "framework/utilities/Matt.h"
#include "kits/cutting/Fun_CatMesh.h"
#include "kits/cutting/Fun_Mesh.h"

namespace Kernova {

void SplitManager_Earthquake3d::NewMesh(Node& GOB_oldMesh, Node& GOB_newMesh, const Vec3& pointCentr,
                                        float width) {
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(*GOB_oldMesh.Get<MeshHolder>().OwnMesh());
  Fun_CatMesh::PointXZ_onlyOldVertices(info, pointCentr, width);
  Mesh& column = *GOB_newMesh.Get<MeshHolder>().OwnMesh();
  Fun_Mesh::Creat_mesh(info, column);
  GOB_newMesh.Get<MeshCollider>().SetMesh(column);
}

void SplitManager_Earthquake3d::NewMesh_Anim(Node& GOB_Mesh, const Vec3& pointCentr, float width,
                                             float height, float dur, const Curve& widthCurve) {
  constexpr float kRisingShare = 0.1f;
  mySequence.Kill();
  meshHolder = GOB_Mesh.Get<MeshHolder>();
  from_Mesh = meshHolder->OwnMesh();
  meshCollider = GOB_Mesh.Get<MeshCollider>();
  verticesBase = verticesNow = from_Mesh->Positions();
  written = from_Mesh->Revision();
  forceWhere.clear();
  for (const Vec3& vertex : verticesBase) {
    const float distance = Length(Matt::Vector2_XZ(vertex - pointCentr));
    forceWhere.push_back(widthCurve.Evaluate(1 - Matt::Get_Y2(0, distance, width, 0, 1)));
  }
  const auto apply = [this](float force) { SetAnim(force); };
  mySequence = Sequence(*this)
                   .Append(tween::Value(*this, 0.f, height, kRisingShare * dur, apply))
                   .Append(tween::Value(*this, height, 0.f, (1 - kRisingShare) * dur, apply))
                   .OwnedBy(GOB_Mesh);
}

// Nothing but the last step changed the mesh, nor put another in its holder. The revision tells any
// change, also a cut that kept every vertex or a rewrite that kept every position.
bool SplitManager_Earthquake3d::HoldsWhatWasWritten() const {
  return meshHolder && meshHolder->GetMesh() == from_Mesh && from_Mesh->Revision() == written;
}

// A change made to the mesh between two steps, such as a cut, is kept: the bump would write the old
// positions back over it, and could no longer fit a mesh that gained vertices. The sequence only
// stops here; the tween player takes it back once the frame's steps are over.
void SplitManager_Earthquake3d::SetAnim(float forceTime) {
  if (!HoldsWhatWasWritten()) {
    mySequence.Kill();
    return;
  }
  MeshCollider& collider = *meshCollider;
  verticesNow = verticesBase;
  for (std::size_t i = 0; i < verticesNow.size(); ++i) verticesNow[i].y += forceTime * forceWhere[i];
  from_Mesh->SetPositions(verticesNow);
  from_Mesh->RecomputeNormals();
  written = from_Mesh->Revision();
  collider.SetMesh(*from_Mesh);
}

}  // namespace Kernova

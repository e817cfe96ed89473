/*
 * Takes a pooled fragment through its lending. OnSpawned sets mesh, materials, turn, scale and
 * collider but not the position; showing it sets that and frees the body. Reset empties it and
 * makes the body kinematic again.
 */
#include "kits/breaking/BreakOb.h"

namespace Kernova {

void BreakOb_std::OnCreate() {
  _rigidbody = node().FindBelow<RigidBody>();
  _meshCollider = node().FindBelow<MeshCollider>();
  _meshRenderer = node().FindBelow<MeshRenderer>();
}

void BreakOb_std::OnSpawned(ParamBreakObFactory param, Pool& lender) {
  KitObject::OnSpawned({}, lender);
  paramBreakObFactory = std::move(param);
  *_meshRenderer->OwnMesh() = paramBreakObFactory.paramMeshBreakOb.ToMesh();
  _meshRenderer->SetMaterials(paramBreakObFactory.materials);
  node().SetRotation(paramBreakObFactory.rotOldOb).SetLocalScale(paramBreakObFactory.scaleOldOb);
  // The body still lies as it tumbled in its last lending.
  _rigidbody->node().SetLocalPosition(paramBreakObFactory.paramMeshBreakOb.offsetCenter).SetLocalRotation({});
  BuildCollider();
}

// An octahedron on the six extremes. They are shifted along their axes so that a flat piece gets depth.
void BreakOb_std::BuildCollider() {
  constexpr float kShift = 0.5f;
  std::array<Vec3, 6>& points = paramBreakObFactory.paramMeshBreakOb.verticesForCol;
  // Dividing by the scale makes the shift 0.5 once the node is scaled: at scale 2 it is 0.25 here.
  // In a piece flat in z, points 2 and 5 move towards +z and the other four stay in the plane.
  for (int point = 0; point < 6; ++point)
    points[point][point % 3] += kShift / paramBreakObFactory.scaleOldOb[point % 3];
  Mesh hull;
  hull.SetPositions({points.begin(), points.end()});
  // Points 0 and 3, 1 and 4, 2 and 5 are opposite corners; four triangles meet at 0 and four at 3.
  hull.SetIndices({0, 1, 5, 0, 5, 4, 0, 4, 2, 0, 2, 1, 3, 4, 5, 3, 5, 1, 3, 1, 2, 3, 2, 4});
  _meshCollider->SetMesh(std::move(hull));
  _meshCollider->SetConvex(true);
}

void BreakOb_std::Reset() {
  _meshRenderer->OwnMesh()->Clear();
  node().SetRotation({}).SetLocalScale(kOne);
  paramBreakObFactory = {};
  _rigidbody->SetKinematic(true);
}

void BreakOb_std::LazyStart() {
  constexpr Vec3 kOutOfSight{0, -1000, 0};
  node().SetPosition(kOutOfSight);
  // Without this the parked body would fall on while the break is prepared.
  _rigidbody->SetKinematic(true);
}

void BreakOb_std::LazyFinish_ShowOnScane() {
  node().SetPosition(paramBreakObFactory.posOldOb);
  _rigidbody->SetKinematic(false);
}

void BreakOb_goZ::ShowOnScane() {
  // Must come first: it ends the kinematic state, in which an impulse would not move the body.
  BreakOb_std::ShowOnScane();
  _rigidbody->AddImpulse(kForward * 500.f + kUp * 50.f);
}

}  // namespace Kernova

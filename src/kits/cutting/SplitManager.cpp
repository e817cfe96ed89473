/*
 * Cuts a target's mesh by a plane and hands the result to the target, to a new piece, or to both.
 * Each operation checks its numbers, copies the mesh into a SplitMeshInfo, cuts that record, and
 * only then writes meshes, renderers and colliders. The target's mesh is read afresh for each
 * capped side, so both sides must be cut before the target is written. The two operations that
 * make a copy leave the target as it was.
 */
#include "kits/cutting/SplitManager.h"

#include "engine/physics3d/Collider.h"
#include "framework/utilities/ListExtensions.h"
#include "kits/cutting/Fun_CatMesh.h"
#include "kits/cutting/Fun_Mesh.h"

namespace Kernova {
namespace {

constexpr bool kGreaterSide = true;
constexpr bool kLesserSide = false;

const Mesh& MeshOf(const ISplitTarget& target) { return *target.Get_MeshFilter().OwnMesh(); }

// Strictly below: with a plane at 0.2, a mesh that reaches exactly 0.2 on the axis still goes
// through the cut.
bool EndsBelow(const ISplitTarget& target, KordinataSplit axis, float plane) {
  return MeshOf(target).LocalBounds().max[axis] < plane;
}

// The added material is for the cap or the crush strip, which both come as the last sub-mesh. A
// cut that makes neither takes the renderer's materials unchanged.
std::vector<SharedMaterial> MaterialsWithCutFace(const ISplitTarget& target, float plane) {
  return ArrayExtensions::Add(target.Get_Renderer().Materials(), target.Get_MaterialSplit(plane));
}

SplitMeshInfo OpenSide(const ISplitTarget& target, KordinataSplit axis, float plane, bool side) {
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(MeshOf(target));
  Fun_CatMesh::OneSide_newVertices(info, axis, plane, side);
  return info;
}

void Show(Node& object, const SplitMeshInfo& info, std::vector<SharedMaterial> materials) {
  auto& renderer = object.Get<MeshRenderer>();
  Fun_Mesh::Creat_mesh(info, *renderer.OwnMesh());
  renderer.SetMaterials(std::move(materials));
}

void Collide(Node& object, const SplitMeshInfo& info) {
  Mesh shape;
  Fun_Collider::Creat_meshCollider_light(info, shape);
  object.Get<MeshCollider>().SetMesh(std::move(shape));
}

SplitMeshInfo CappedSide(const ISplitTarget& target, KordinataSplit axis, float plane, bool side) {
  SplitMeshInfo info = OpenSide(target, axis, plane, side);
  Fun_Mesh::Fill_hole(info, axis);
  return info;
}

void GiveCappedSide(Node& object, const SplitMeshInfo& info, std::vector<SharedMaterial> materials) {
  Show(object, info, std::move(materials));
  Collide(object, info);
}

}  // namespace

// Only once every cut of the operation is accepted, so that a refused one leaves no piece behind.
Node& SplitManager::NewPiece(const ISplitTarget& target) {
  const Node& object = target.Get_SceneObject();
  return Instantiate(Template_PieceFood, node().SceneRoot(), object.Position(), object.Rotation());
}

Node& SplitManager::Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit);
  const std::vector<SharedMaterial> materials = MaterialsWithCutFace(splitTarget, valueSplit);
  // Both records are finished while the target still holds its uncut mesh. If the target were
  // written between them, the second side would be cut from a mesh that had already lost it.
  const SplitMeshInfo greater = CappedSide(splitTarget, kordinataSplit, valueSplit, kGreaterSide);
  const SplitMeshInfo lesser = CappedSide(splitTarget, kordinataSplit, valueSplit, kLesserSide);
  Node& piece = NewPiece(splitTarget);
  GiveCappedSide(piece, greater, materials);
  GiveCappedSide(splitTarget.Get_SceneObject(), lesser, materials);
  return piece;
}

Node* SplitManager::Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit);
  if (EndsBelow(splitTarget, kordinataSplit, valueSplit)) return nullptr;
  SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit, kGreaterSide);
  Fun_Mesh::Crush_hole(info, YYY, 0);
  Fun_Mesh::CreatNewSub_from_CrushHole(info, kordinataSplit);
  Node& piece = NewPiece(splitTarget);
  Show(piece, info, MaterialsWithCutFace(splitTarget, valueSplit));
  Collide(piece, info);
  return &piece;
}

Node& SplitManager::Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                 float valueSplit_min, float valueSplit_max) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit_min);
  CheckedFinite(valueSplit_max);
  constexpr float kColliderHeight = 5;
  constexpr float kColliderDepth = 0.8f;
  SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit_max, kLesserSide);
  // The second cut works on what the first left: with planes at 1 and 3, everything above 3 goes
  // first, then everything below 1.
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit_min, kGreaterSide);
  Node& piece = NewPiece(splitTarget);
  Show(piece, info, splitTarget.Get_Renderer().Materials());
  // The drawn mesh is already written here, so these factors reach the collider alone. Moved above
  // Show, they would change the visible piece too.
  Fun_Mesh::IncreaseCoordinate(info, YYY, kColliderHeight);
  Fun_Mesh::IncreaseCoordinate(info, ZZZ, kColliderDepth);
  Collide(piece, info);
  return piece;
}

bool SplitManager::Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                    float valueSplit) {
  CheckedAxis(kordinataSplit);
  CheckedFinite(valueSplit);
  if (EndsBelow(splitTarget, kordinataSplit, valueSplit)) return false;
  // Both arguments are complete before the call writes the target, so each is built from the uncut
  // object.
  GiveCappedSide(splitTarget.Get_SceneObject(),
                 CappedSide(splitTarget, kordinataSplit, valueSplit, kLesserSide),
                 MaterialsWithCutFace(splitTarget, valueSplit));
  return true;
}

}  // namespace Kernova

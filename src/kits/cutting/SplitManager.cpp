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

bool EndsBelow(const ISplitTarget& target, KordinataSplit axis, float plane) {
  return MeshOf(target).LocalBounds().max[axis] < plane;
}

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

void GiveCappedSide(Node& object, const ISplitTarget& target, KordinataSplit axis, float plane, bool side) {
  SplitMeshInfo info = OpenSide(target, axis, plane, side);
  Fun_Mesh::Fill_hole(info, axis);
  Show(object, info, MaterialsWithCutFace(target, plane));
  Collide(object, info);
}

}  // namespace

Node& SplitManager::NewPiece(const ISplitTarget& target) {
  const Node& object = target.Get_SceneObject();
  return Instantiate(Template_PieceFood, node().SceneRoot(), object.Position(), object.Rotation());
}

Node& SplitManager::Cat_2part(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) {
  CheckedAxis(kordinataSplit);
  Node& piece = NewPiece(splitTarget);
  GiveCappedSide(piece, splitTarget, kordinataSplit, valueSplit, kGreaterSide);
  GiveCappedSide(splitTarget.Get_SceneObject(), splitTarget, kordinataSplit, valueSplit, kLesserSide);
  return piece;
}

Node* SplitManager::Crush_1piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit, float valueSplit) {
  CheckedAxis(kordinataSplit);
  if (EndsBelow(splitTarget, kordinataSplit, valueSplit)) return nullptr;
  Node& piece = NewPiece(splitTarget);
  SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit, kGreaterSide);
  Fun_Mesh::Crush_hole(info, YYY, 0);
  Fun_Mesh::CreatNewSub_from_CrushHole(info, kordinataSplit);
  Show(piece, info, MaterialsWithCutFace(splitTarget, valueSplit));
  Collide(piece, info);
  return &piece;
}

Node& SplitManager::Crush_2piece(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                 float valueSplit_min, float valueSplit_max) {
  CheckedAxis(kordinataSplit);
  constexpr float kColliderHeight = 5;
  constexpr float kColliderDepth = 0.8f;
  Node& piece = NewPiece(splitTarget);
  SplitMeshInfo info = OpenSide(splitTarget, kordinataSplit, valueSplit_max, kLesserSide);
  Fun_CatMesh::OneSide_newVertices(info, kordinataSplit, valueSplit_min, kGreaterSide);
  Show(piece, info, splitTarget.Get_Renderer().Materials());
  Fun_Mesh::IncreaseCoordinate(info, YYY, kColliderHeight);
  Fun_Mesh::IncreaseCoordinate(info, ZZZ, kColliderDepth);
  Collide(piece, info);
  return piece;
}

bool SplitManager::Crush_3pieceMain(ISplitTarget& splitTarget, KordinataSplit kordinataSplit,
                                    float valueSplit) {
  CheckedAxis(kordinataSplit);
  if (EndsBelow(splitTarget, kordinataSplit, valueSplit)) return false;
  GiveCappedSide(splitTarget.Get_SceneObject(), splitTarget, kordinataSplit, valueSplit, kLesserSide);
  return true;
}

}  // namespace Kernova

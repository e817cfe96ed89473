#include <cstring>

#include "KitTest.h"
#include "kits/cutting/Fun_CatMesh.h"
#include "kits/cutting/Fun_Mesh.h"
#include "kits/cutting/SplitManager_Earthquake3d.h"
#include "kits/cutting/TEST111.h"

namespace Kernova {
namespace {

SharedMesh CubeMesh() { return MeshBuilder().CenteredBox(Vec3(2)).Build(); }
SharedMesh SphereMesh() { return MeshBuilder().Sphere(1.5f, 16, 9).Build(); }

// Every edge, by its ends' places, is walked as often one way as the other.
bool IsClosed(const Mesh& mesh) {
  std::map<std::array<long, 6>, int> walks;
  for (std::size_t i = 0; i < mesh.Indices().size(); ++i) {
    const auto place = [&](std::size_t corner) {
      return glm::i64vec3(glm::round(mesh.Positions()[mesh.Indices()[corner]] * 997.f));
    };
    const auto a = place(i), b = place(i % 3 == 2 ? i - 2 : i + 1);
    ++walks[{a.x, a.y, a.z, b.x, b.y, b.z}];
    --walks[{b.x, b.y, b.z, a.x, a.y, a.z}];
  }
  return std::ranges::all_of(walks, [](const auto& edge) { return edge.second == 0; });
}

// Field by field, with each point compared by its bits, so that a NaN equals itself.
bool SameBits(SplitMeshInfo a, SplitMeshInfo b) {
  const bool samePoints =
      a.vertices.size() == b.vertices.size() &&
      std::memcmp(a.vertices.data(), b.vertices.data(), sizeof(Vec3) * a.vertices.size()) == 0;
  a.vertices.clear();
  b.vertices.clear();
  return samePoints && a == b;
}

class Cutting : public KitTest {
 protected:
  SplitTarget& LoadTarget(const SharedMesh& mesh) {
    return LoadKit([&](Node& root) {
             const auto addBody = [](Node& node) {
               node.Add<MeshRenderer>(nullptr, MakeMaterial({.color = Color::Hex(0x43B868)}))
                   .node()
                   .Add<MeshCollider>();
             };
             root.Add<SplitManager>().Template_PieceFood = {"Piece", addBody};
             root.Add<SplitManager_Earthquake3d>();
             Node& fruit = root.AddChild("Fruit");
             addBody(fruit);
             fruit.Get<MeshRenderer>().SetMesh(mesh);
             fruit.Add<TEST111>();
             auto& target = fruit.Add<SplitTarget>();
             target.MaterialSplit = MakeMaterial({.color = kRed});
             target.Center_otherMat = MakeMaterial();
             target.isCenter_otherMat = true;
           })
        .GetBelow<SplitTarget>();
  }

  ISplitManager& Cutter() { return scene->Get<SplitManager>(); }
  static const Mesh& MeshOf(const Node& node) { return *node.Get<MeshRenderer>().GetMesh(); }
};

TEST_F(Cutting, TheHalvesAreClosedAndTheirVolumesAddUp) {
  for (const SharedMesh& mesh : {CubeMesh(), SphereMesh()}) {
    for (const auto& [axis, plane] : {std::pair{XXX, -0.33f}, {YYY, 0.f}, {ZZZ, 0.7f}, {YYY, 0.4f}}) {
      SplitTarget& target = LoadTarget(mesh);
      Node& piece = Cutter().Cat_2part(target, axis, plane);
      const Mesh &greater = MeshOf(piece), &lesser = MeshOf(target.node());
      EXPECT_TRUE(IsClosed(greater) && IsClosed(lesser)) << axis;
      EXPECT_NEAR(VolumeOf(greater) + VolumeOf(lesser), VolumeOf(*mesh), 1e-3);
      EXPECT_NEAR(greater.LocalBounds().min[axis], plane, 1e-5);
      EXPECT_NEAR(target.node().Get<MeshCollider>().LocalBounds().max[axis], plane, 1e-5);
      EXPECT_EQ(piece.Get<MeshRenderer>().GetMaterial(1),
                plane == 0 ? target.Center_otherMat : target.MaterialSplit);
      piece.SetPosition(kUp * 1.5f);
    }
  }
  Shoot("cut_mesh");
}

TEST_F(Cutting, ACutThatMissesAddsAnEmptyCapAndSubMeshesMayShareAnEdge) {
  const Mesh square = Mesh::Shaded({kZero, kUp, kUp + kRight, kRight}, std::vector<Vec2>(4),
                                   {0, 1, 2, 0, 2, 3}, {{0, 3}, {3, 3}});
  SplitMeshInfo missed = Fun_Mesh::Write_SplitMeshInfo(square), crossed = missed;
  Fun_CatMesh::OneSide_newVertices(missed, YYY, 5, false);
  Fun_Mesh::Fill_hole(missed, YYY);
  EXPECT_EQ(missed.vertices.size(), 4u);
  EXPECT_EQ(missed.subMesh.back(), (SubMesh{6, 0}));
  Fun_CatMesh::OneSide_newVertices(crossed, YYY, 0.5f, false);
  EXPECT_EQ(crossed.vertices.size(), 2u + 3u);
}

// A corner beyond the cut's reach on another axis is lost although it lies on the kept side: the new
// vertex on its edge is that corner itself, not a point past it.
TEST_F(Cutting, AnEdgeToACornerOutOfReachEndsOnThatCorner) {
  const Vec3 kept(0, 0.5f, 0), outOfReach(2000, 0.7f, 0), below(0, -0.5f, 1);
  SplitMeshInfo info =
      Fun_Mesh::Write_SplitMeshInfo(Mesh::Shaded({kept, outOfReach, below}, std::vector<Vec2>(3), {0, 1, 2}));
  Fun_CatMesh::OneSide_newVertices(info, YYY, 0, true);
  EXPECT_THAT(info.vertices, testing::ElementsAre(kept, outOfReach, IsNear(Vec3(0, 0, 0.5f))));
  EXPECT_THAT(info.triangles, testing::ElementsAre(0, 1, 2));
}

// The rim of this cut lies near the largest float, where the sum of its corners is infinite.
TEST_F(Cutting, ACapsCentreLiesWithinItsRimAlsoNearTheLargestFloat) {
  const Vec3 far(0, 3.4e38f, 0);
  SplitMeshInfo info =
      Fun_Mesh::Write_SplitMeshInfo(Mesh::Shaded({kZero, kRight, far}, std::vector<Vec2>(3), {0, 1, 2}));
  Fun_CatMesh::OneSide_newVertices(info, YYY, 3e38f, false);
  ASSERT_EQ(info.vertices.size(), 4u);
  Bounds rim{info.vertices[2], info.vertices[2]};
  rim.Encapsulate(info.vertices[3]);
  Fun_Mesh::Fill_hole(info, YYY);
  const Vec3 centre = info.vertices[4];
  for (int axis = XXX; axis <= ZZZ; ++axis) {
    EXPECT_GE(centre[axis], rim.min[axis]) << axis;
    EXPECT_LE(centre[axis], rim.max[axis]) << axis;
  }
}

// A record may be filled by hand, and a range filter renumbers the vertices without touching what the
// cut before it left for the cap and the strip.
TEST_F(Cutting, ARecordThatNamesWhatItDoesNotHoldIsRefused) {
  const std::vector<Vec3> corners{kZero, kUp, kUp + kRight};
  for (const auto& [triangles, ranges, uvs] :
       std::vector<std::tuple<std::vector<int>, std::vector<SubMesh>, int>>{
           {{0, 1, 3}, {{0, 3}}, 3},                   // a corner past the vertices
           {{0, 1, -1}, {{0, 3}}, 3},                  // a corner before them
           {{0, 1, 2}, {{3, 3}}, 3},                   // a range past the index list
           {{0, 1, 2, 0, 2, 1}, {{0, 4}, {4, 2}}, 3},  // ranges that split a triangle
           {{0, 1, 2, 0, 2, 1}, {{1, 3}}, 3},          // a range that starts in the middle of one
           {{0, 1, 2}, {{0, 3}}, 1},                   // vertices without texture coordinates
       }) {
    const SplitMeshInfo given{corners, triangles, std::vector<Vec2>(uvs), ranges};
    SplitMeshInfo cut = given, filtered = given;
    EXPECT_THROW(Fun_CatMesh::OneSide_newVertices(cut, YYY, 0.5f, true), OutOfRangeError);
    EXPECT_THROW(Fun_CatMesh::Diapozon_onlyOldVertices(filtered, Vec3(-1), Vec3(2)), OutOfRangeError);
    // A refused record is left as it was given.
    EXPECT_TRUE(cut == given);
    EXPECT_TRUE(filtered == given);
  }
}

// What a cut leaves for the cap and the strip may no longer fit the record: a range filter after the cut
// renumbers the vertices, and a record may be filled by hand. The record is checked before the first change.
TEST_F(Cutting, WhatTheLastCutLeftMustFitTheRecord) {
  SplitMeshInfo cut = Fun_Mesh::Write_SplitMeshInfo(*CubeMesh());
  Fun_CatMesh::OneSide_newVertices(cut, YYY, 0, true);
  const auto changed = [&](auto change) {
    SplitMeshInfo info = cut;
    change(info);
    return info;
  };
  SplitMeshInfo stale = cut, strayTriangle = cut, strayRim = cut;
  Fun_CatMesh::Diapozon_onlyOldVertices(stale, Vec3(-2, 0.5f, -2), Vec3(2));
  // Its first edge joins two kept corners, which no cut crosses.
  const auto [k1, k2, l] = cut.HOLE_trianglesOld_1_1_0.front();
  strayTriangle.HOLE_trianglesOld_1_0_0.push_back({k1, k2, l});
  // The rim is walked in the order it was built, so every other rim vertex comes first.
  std::ranges::max_element(strayRim.HOLE_dic_granOld_newN, {}, [](const auto& entry) {
    return entry.second;
  })->second = static_cast<int>(cut.vertices.size());
  // A triangle with two kept corners, one of which has no cut edge to the lost corner. The cap is built
  // from the triangles before it, so a late check would leave their vertices behind.
  int unlinked = 0;
  while (cut.HOLE_dic_granOld_newN.contains({unlinked, l})) ++unlinked;
  const SplitMeshInfo strayFirst = changed([&](SplitMeshInfo& info) {
    info.HOLE_trianglesOld_1_1_0.back() = {unlinked, k2, l};
  });
  const SplitMeshInfo straySecond = changed([&](SplitMeshInfo& info) {
    info.HOLE_trianglesOld_1_1_0.back() = {k1, unlinked, l};
  });
  // The cap and the strip append vertices with their texture coordinates, which would then pair off
  // with the wrong ones.
  const SplitMeshInfo untextured = changed([](SplitMeshInfo& info) { info.uv.pop_back(); });
  const SplitMeshInfo overTextured = changed([](SplitMeshInfo& info) { info.uv.push_back({9, 9}); });
  // The untouched triangles that the strip leaves in their sub-meshes. A number just past the vertices
  // would name the strip's first copy once it is made.
  const auto strayUntouched = [&](auto change) {
    return changed([&](SplitMeshInfo& info) { change(info.SUB_trianglesNew); });
  };
  // And the triangles that replace the cut ones, which the strip keeps beside them.
  const auto strayReplacing = [&](auto change) {
    return changed([&](SplitMeshInfo& info) { change(info.SUB_trianglesNew2); });
  };
  using Lists = std::vector<std::vector<int>>;
  const SplitMeshInfo untouched[] = {
      strayUntouched([](Lists& lists) { lists[0][0] = 1000; }),
      strayUntouched([](Lists& lists) { lists[0][0] = -1; }),
      strayUntouched([&](Lists& lists) { lists[0][0] = static_cast<int>(cut.vertices.size()); }),
      strayUntouched([](Lists& lists) { lists[0].pop_back(); }),
      strayUntouched([](Lists& lists) { lists.push_back(lists[0]); }),
      strayUntouched([](Lists& lists) { lists.clear(); }),
      strayReplacing([](Lists& lists) { lists[0].pop_back(); }),
      strayReplacing([](Lists& lists) { lists.push_back(lists[0]); }),
  };

  using Finish = void (*)(SplitMeshInfo&);
  const Finish cap = [](SplitMeshInfo& info) { Fun_Mesh::Fill_hole(info, YYY); };
  const Finish press = [](SplitMeshInfo& info) { Fun_Mesh::Crush_hole(info, YYY, 0.25f); };
  const Finish strip = [](SplitMeshInfo& info) { Fun_Mesh::CreatNewSub_from_CrushHole(info, YYY); };
  std::vector<std::pair<const SplitMeshInfo*, Finish>> cases{
      {&stale, cap},      {&stale, press},      {&stale, strip},      {&strayTriangle, cap},
      {&strayRim, cap},   {&strayRim, press},   {&strayFirst, cap},   {&straySecond, cap},
      {&untextured, cap}, {&untextured, strip}, {&overTextured, cap}, {&overTextured, strip},
  };
  for (const SplitMeshInfo& given : untouched) cases.emplace_back(&given, strip);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& [given, finish] = cases[i];
    SplitMeshInfo info = *given;
    EXPECT_THROW(finish(info), OutOfRangeError);
    EXPECT_TRUE(info == *given);
  }
}

// The axis comes from the caller as a number.
TEST_F(Cutting, AnAxisThatIsNoneOfTheThreeIsRefusedBeforeAnythingChanges) {
  SplitMeshInfo given = Fun_Mesh::Write_SplitMeshInfo(*CubeMesh());
  // So that the cap, the press and the strip have a rim to work on.
  Fun_CatMesh::OneSide_newVertices(given, YYY, 0, true);
  using Routine = void (*)(SplitMeshInfo&, KordinataSplit);
  const Routine routines[] = {
      [](SplitMeshInfo& info, KordinataSplit axis) {
        Fun_CatMesh::OneSide_newVertices(info, axis, 0.5f, true);
      },
      [](SplitMeshInfo& info, KordinataSplit axis) { Fun_Mesh::Fill_hole(info, axis); },
      [](SplitMeshInfo& info, KordinataSplit axis) { Fun_Mesh::Crush_hole(info, axis, 0.25f); },
      [](SplitMeshInfo& info, KordinataSplit axis) { Fun_Mesh::CreatNewSub_from_CrushHole(info, axis); },
      [](SplitMeshInfo& info, KordinataSplit axis) { Fun_Mesh::IncreaseCoordinate(info, axis, 2); },
  };

  SplitTarget& target = LoadTarget(CubeMesh());
  const std::size_t bodies = scene->FindAllBelow<MeshRenderer>().size();
  for (const KordinataSplit axis : {KordinataSplit{3}, KordinataSplit{-1}}) {
    SCOPED_TRACE(axis);
    for (const Routine routine : routines) {
      SplitMeshInfo info = given;
      EXPECT_THROW(routine(info, axis), OutOfRangeError);
      EXPECT_TRUE(info == given);
    }
    EXPECT_THROW(Cutter().Cat_2part(target, axis, 0), OutOfRangeError);
    // A plane above the mesh, too: the bounds must not be read along an axis that is none.
    for (const float plane : {0.f, 5.f}) {
      EXPECT_THROW(Cutter().Crush_1piece(target, axis, plane), OutOfRangeError);
      EXPECT_THROW(Cutter().Crush_3pieceMain(target, axis, plane), OutOfRangeError);
    }
    EXPECT_THROW(Cutter().Crush_2piece(target, axis, -0.5f, 0.5f), OutOfRangeError);
  }
  // No piece was made, and the target is whole.
  EXPECT_EQ(scene->FindAllBelow<MeshRenderer>().size(), bodies);
  EXPECT_EQ(MeshOf(target.node()).Positions(), CubeMesh()->Positions());
  EXPECT_EQ(MeshOf(target.node()).SubMeshes(), CubeMesh()->SubMeshes());
  EXPECT_EQ(target.node().Get<MeshRenderer>().Materials().size(), 1u);
}

// A plane, a factor or a corner that is no number, or infinite, would empty both sides of a cut or the
// whole of a box, or spread into every vertex and texture coordinate built from it.
TEST_F(Cutting, ANumberThatIsNotFiniteIsRefusedBeforeAnythingChanges) {
  const SplitMeshInfo whole = Fun_Mesh::Write_SplitMeshInfo(*CubeMesh());
  SplitMeshInfo cut = whole;
  Fun_CatMesh::OneSide_newVertices(cut, YYY, 0, true);
  for (const float bad : {NAN, INFINITY, -INFINITY}) {
    SCOPED_TRACE(bad);
    SplitMeshInfo badCorner = whole, badRim = cut;
    badCorner.vertices[0].y = bad;
    badRim.vertices[badRim.HOLE_dic_granOld_newN.begin()->second].x = bad;
    const std::pair<const SplitMeshInfo*, std::function<void(SplitMeshInfo&)>> cases[] = {
        {&whole, [&](SplitMeshInfo& info) { Fun_CatMesh::OneSide_newVertices(info, YYY, bad, true); }},
        {&cut, [&](SplitMeshInfo& info) { Fun_Mesh::Crush_hole(info, YYY, bad); }},
        {&badCorner, [](SplitMeshInfo& info) { Fun_CatMesh::OneSide_newVertices(info, YYY, 0, true); }},
        {&badCorner,
         [](SplitMeshInfo& info) { Fun_CatMesh::Diapozon_onlyOldVertices(info, Vec3(-2), Vec3(2)); }},
        {&badRim, [](SplitMeshInfo& info) { Fun_Mesh::Fill_hole(info, YYY); }},
        {&badRim, [](SplitMeshInfo& info) { Fun_Mesh::CreatNewSub_from_CrushHole(info, YYY); }},
        {&whole, [&](SplitMeshInfo& info) { Fun_Mesh::IncreaseCoordinate(info, YYY, bad); }},
        {&whole,
         [&](SplitMeshInfo& info) {
           Fun_CatMesh::Diapozon_onlyOldVertices(info, Vec3(-2, bad, -2), Vec3(2));
         }},
        {&whole,
         [&](SplitMeshInfo& info) {
           Fun_CatMesh::Diapozon_onlyOldVertices(info, Vec3(-2), Vec3(2, 2, bad));
         }},
        {&whole,
         [&](SplitMeshInfo& info) { Fun_CatMesh::PointXZ_onlyOldVertices(info, Vec3(bad, 0, 0), 1); }},
        {&whole,
         [&](SplitMeshInfo& info) { Fun_CatMesh::PointXZ_onlyOldVertices(info, Vec3(0, 0, bad), 1); }},
        {&whole, [&](SplitMeshInfo& info) { Fun_CatMesh::PointXZ_onlyOldVertices(info, kZero, bad); }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(i);
      const auto& [given, routine] = cases[i];
      SplitMeshInfo info = *given;
      EXPECT_THROW(routine(info), OutOfRangeError);
      EXPECT_TRUE(SameBits(info, *given));
    }
  }

  // The quake's column goes through the same box, and leaves the new object as it was.
  Node& ground = LoadTarget(SphereMesh()).node();
  Node& column = Instantiate(scene->Get<SplitManager>().Template_PieceFood, *scene);
  auto& quake = scene->Get<SplitManager_Earthquake3d>();
  quake.NewMesh(ground, column, kZero, 0.6f);
  const std::uint64_t look = MeshOf(column).Fingerprint();
  const std::uint64_t shape = column.Get<MeshCollider>().GetMesh().Fingerprint();
  for (const float bad : {NAN, INFINITY, -INFINITY}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(quake.NewMesh(ground, column, Vec3(bad, 0, 0), 0.6f), OutOfRangeError);
    EXPECT_THROW(quake.NewMesh(ground, column, Vec3(0, 0, bad), 0.6f), OutOfRangeError);
    EXPECT_THROW(quake.NewMesh(ground, column, kZero, bad), OutOfRangeError);
    EXPECT_EQ(MeshOf(column).Fingerprint(), look);
    EXPECT_EQ(column.Get<MeshCollider>().GetMesh().Fingerprint(), shape);
  }

  // A finite column whose box reaches past the largest float keeps what lies in it, as before: here the
  // half of the cube beyond x = 0.
  SplitMeshInfo far = whole;
  Fun_CatMesh::PointXZ_onlyOldVertices(far, Vec3(3e38f, 0, 0), 3e38f);
  EXPECT_FALSE(far.vertices.empty());
  EXPECT_TRUE(std::ranges::all_of(far.vertices, [](const Vec3& vertex) { return vertex.x > 0; }));
}

// The piece is made only once the cut is accepted.
TEST_F(Cutting, ARefusedCutLeavesNoPieceAndTheTargetAsItWas) {
  const SharedMesh cube = CubeMesh();
  const SharedMesh withoutTexture =
      std::make_shared<Mesh>(Mesh::Shaded(cube->Positions(), {}, cube->Indices()));
  for (const auto& [mesh, plane] :
       {std::pair{withoutTexture, 0.f}, {cube, NAN}, {cube, INFINITY}, {cube, -INFINITY}}) {
    SCOPED_TRACE(plane);
    SplitTarget& target = LoadTarget(mesh);
    const Mesh& shape = target.node().Get<MeshCollider>().GetMesh();
    const std::uint64_t shapeBefore = shape.Fingerprint();
    EXPECT_THROW(Cutter().Cat_2part(target, YYY, plane), OutOfRangeError);
    EXPECT_THROW(Cutter().Crush_1piece(target, YYY, plane), OutOfRangeError);
    EXPECT_THROW(Cutter().Crush_2piece(target, YYY, plane - 0.5f, plane + 0.5f), OutOfRangeError);
    EXPECT_THROW(Cutter().Crush_3pieceMain(target, YYY, plane), OutOfRangeError);
    EXPECT_EQ(scene->FindChild("Piece"), nullptr);
    EXPECT_EQ(MeshOf(target.node()).Fingerprint(), mesh->Fingerprint());
    EXPECT_EQ(MeshOf(target.node()).SubMeshes(), mesh->SubMeshes());
    EXPECT_EQ(shape.Fingerprint(), shapeBefore);
    EXPECT_EQ(target.node().Get<MeshRenderer>().Materials().size(), 1u);
  }
}

TEST_F(Cutting, AWriterThatRefusesARecordLeavesItsMeshAsItWas) {
  const SplitMeshInfo whole = Fun_Mesh::Write_SplitMeshInfo(*CubeMesh());
  SplitMeshInfo broken = whole, splitStart = whole, splitCount = whole;
  broken.triangles.back() = static_cast<int>(broken.vertices.size());
  // The collider is written as one list, so only the render mesh reads the ranges.
  splitStart.subMesh = {{1, 33}};
  splitCount.subMesh = {{0, 18}, {18, 17}};
  using Write = void (*)(const SplitMeshInfo&, Mesh&);
  const std::pair<const SplitMeshInfo*, Write> cases[] = {
      {&broken, &Fun_Mesh::Creat_mesh},
      {&broken, &Fun_Collider::Creat_meshCollider_light},
      {&splitStart, &Fun_Mesh::Creat_mesh},
      {&splitCount, &Fun_Mesh::Creat_mesh},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto& [given, write] = cases[i];
    Mesh mesh = *SphereMesh();
    EXPECT_THROW(write(*given, mesh), OutOfRangeError);
    EXPECT_EQ(mesh.Fingerprint(), SphereMesh()->Fingerprint());
    EXPECT_EQ(mesh.SubMeshes(), SphereMesh()->SubMeshes());
  }
}

TEST_F(Cutting, CrushesCopyOrKeepASide) {
  SplitTarget& target = LoadTarget(CubeMesh());
  EXPECT_EQ(Cutter().Crush_1piece(target, YYY, 1.1f), nullptr);
  EXPECT_FALSE(Cutter().Crush_3pieceMain(target, YYY, 1.1f));

  const Mesh& pressed = MeshOf(*Cutter().Crush_1piece(target, YYY, 0.5f));
  EXPECT_EQ(pressed.LocalBounds().min.y, 0);
  EXPECT_THAT(pressed.SubMeshes(), testing::ElementsAre(SubMesh{0, 6}, SubMesh{6, 36}));

  const Node& slab = Cutter().Crush_2piece(target, YYY, -0.1f, 0.3f);
  EXPECT_THAT(MeshOf(slab).LocalBounds().Size(), IsNear(Vec3(2, 0.4f, 2)));
  EXPECT_THAT(slab.Get<MeshCollider>().LocalBounds().Size(), IsNear(Vec3(2, 2, 1.6f)));
  EXPECT_EQ(MeshOf(Cutter().Crush_2piece(target, YYY, 0.3f, -0.1f)).TriangleCount(), 0);

  EXPECT_TRUE(Cutter().Crush_3pieceMain(target, XXX, 0.5f));
  runtime->input().PostKey('m');
  Frames();
  EXPECT_NEAR(VolumeOf(MeshOf(target.node())), 1.5 * 1.2 * 2, 1e-3);
}

// The bump would write the positions it began with over the change, or fail at every step once the
// mesh has more vertices than those.
TEST_F(Cutting, AMeshChangedDuringABumpKeepsTheChangeAndMayBumpAgain) {
  // Near the top of the raised sphere, so that the cut keeps nearly all and adds a cap.
  constexpr float kCutToMore = 2.9f;
  const std::pair<const char*, std::function<void(SplitTarget&)>> changes[] = {
      {"a cut to fewer vertices",
       [&](SplitTarget& target) { ASSERT_TRUE(Cutter().Crush_3pieceMain(target, YYY, 0)); }},
      {"a cut to more vertices",
       [&](SplitTarget& target) {
         const std::size_t before = MeshOf(target.node()).Positions().size();
         ASSERT_TRUE(Cutter().Crush_3pieceMain(target, YYY, kCutToMore));
         ASSERT_GT(MeshOf(target.node()).Positions().size(), before);
       }},
      {"a cut above it all, which keeps every vertex and adds an empty cap",
       [&](SplitTarget& target) { Cutter().Cat_2part(target, YYY, 100); }},
      {"a rewrite with as many vertices",
       [](SplitTarget& target) {
         Mesh& mesh = *target.Get_MeshFilter().OwnMesh();
         SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
         Fun_Mesh::IncreaseCoordinate(info, XXX, 2);
         Fun_Mesh::Creat_mesh(info, mesh);
       }},
      {"a rewrite with every position kept and other texture coordinates",
       [](SplitTarget& target) {
         Mesh& mesh = *target.Get_MeshFilter().OwnMesh();
         SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
         for (Vec2& point : info.uv) point = Vec2(1) - point;
         Fun_Mesh::Creat_mesh(info, mesh);
       }},
      {"a rewrite with every position kept and every triangle turned over",
       [](SplitTarget& target) {
         Mesh& mesh = *target.Get_MeshFilter().OwnMesh();
         SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
         for (std::size_t i = 0; i < info.triangles.size(); i += 3)
           std::swap(info.triangles[i + 1], info.triangles[i + 2]);
         Fun_Mesh::Creat_mesh(info, mesh);
       }},
      {"another mesh", [](SplitTarget& target) { target.Get_MeshFilter().SetMesh(CubeMesh()); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    SplitTarget& target = LoadTarget(SphereMesh());
    Node& ground = target.node();
    auto& quake = scene->Get<SplitManager_Earthquake3d>();
    const auto bump = [&] { quake.NewMesh_Anim(ground, kZero, 3, 2, 1, Curve::Linear(0, 1)); };
    bump();
    Seconds(0.05);
    change(target);
    const std::vector<Vec3> changed = MeshOf(ground).Positions();
    const std::uint64_t look = MeshOf(ground).Fingerprint();
    const std::uint64_t shape = ground.Get<MeshCollider>().GetMesh().Fingerprint();
    Seconds(1);
    EXPECT_EQ(MeshOf(ground).Fingerprint(), look);
    EXPECT_EQ(ground.Get<MeshCollider>().GetMesh().Fingerprint(), shape);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    bump();
    Seconds(0.1);
    const float top = std::ranges::max(changed, {}, [](const Vec3& point) { return point.y; }).y;
    EXPECT_GT(MeshOf(ground).LocalBounds().max.y, top + 1);
    EXPECT_NEAR(ground.Get<MeshCollider>().LocalBounds().max.y, MeshOf(ground).LocalBounds().max.y, 1e-4);
    Seconds(0.9);
    EXPECT_EQ(MeshOf(ground).Positions(), changed);
  }
}

TEST_F(Cutting, AQuakeRaisesABumpThatSettles) {
  Node& ground = LoadTarget(SphereMesh()).node();
  auto& quake = scene->Get<SplitManager_Earthquake3d>();
  quake.NewMesh_Anim(ground, kZero, 1, 2, 1, Curve::Linear(0, 1));
  Seconds(0.1);
  EXPECT_NEAR(ground.Get<MeshCollider>().LocalBounds().max.y, 3.5, 1e-3);
  Seconds(0.9);
  EXPECT_EQ(MeshOf(ground).Positions(), SphereMesh()->Positions());

  Node& column = Instantiate(scene->Get<SplitManager>().Template_PieceFood, *scene);
  quake.NewMesh(ground, column, kZero, 0.6f);
  EXPECT_GT(MeshOf(column).TriangleCount(), 0);
  EXPECT_LT(MeshOf(column).LocalBounds().max.x, 0.6f);
}

}  // namespace
}  // namespace Kernova

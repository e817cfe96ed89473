/*
 * Breaks a flat wall of known vertices and compares the fragments with what is left of it. The
 * first tests build single pieces directly from a mesh; the later ones go through the break
 * service, which takes fragments from a pool and rebuilds the wall's mesh. A break can be done at
 * once or started and finished separately, and both ways have to give the same geometry.
 */
#include "KitTest.h"
#include "kits/breaking/BreakObManager.h"

namespace Kernova {
namespace {

// 4 by 4 units in the x-y plane, of 16 by 16 cells with shared vertices.
Mesh Wall(const Vec3& offset = kZero) {
  // 16 cells need 17 vertices a side, 289 in all, set 0.25 apart from -2 to 2 around the offset.
  constexpr int kSide = 17;
  std::vector<Vec3> positions;
  std::vector<int> indices;
  for (int i = 0; i < kSide * kSide; ++i) {
    const int column = i % kSide, row = i / kSide;
    positions.push_back(offset + Vec3(column - 8, row - 8, 0) / 4.f);
    // Each vertex closes the cell before it, so the first column and row add none. Vertex 18 gives
    // the triangles 0, 17, 18 and 0, 18, 1.
    if (column > 0 && row > 0)
      indices.insert(indices.end(), {i - kSide - 1, i - 1, i, i - kSide - 1, i, i - kSide});
  }
  return Mesh::Shaded(positions, std::vector<Vec2>(positions.size()), indices);
}

class Breaking : public KitTest {
 protected:
  template <class Service = BreakObManager>
  BreakObTarget& LoadWall() {
    // A test may load several walls. Each gets a new run, so anything needed from the earlier wall
    // must be copied before this call.
    Restart();
    return LoadKit([](Node& root) {
             root.Add<Service>();
             AddPool<BreakObFactory>(root, [](Node& fragment) {
               fragment.AddChild("Body")
                   .Add<RigidBody>()
                   .node()
                   .Add<MeshCollider>()
                   .node()
                   .Add<MeshRenderer>();
               fragment.Add<BreakOb_std>();
             });
             Node& wall = root.AddChild("Wall").SetLocalPosition(kUp);
             wall.Add<MeshRenderer>(std::make_shared<Mesh>(Wall()),
                                    MakeMaterial({.color = Color::Hex(0xD9834F)}));
             // The tiny trigger sits 50 units above the wall, away from the fragments.
             wall.Add<BoxCollider>(Vec3(0.01f), kUp * 50.f).SetTrigger(true);
             auto& target = wall.Add<BreakObTarget>();
             target.isNeedDelOb = false;
             target.countPowerBox = 2;
             target.lengthPowerBox = 0.8f;
           })
        .template GetBelow<BreakObTarget>();
  }

  IBreakObManager& Breaker() { return *scene->Resolve<IBreakObManager>(); }

  static std::vector<Vec3> WorldVertices(Node& node) {
    // A fragment's renderer is on its child Body and the wall's is on the wall itself. The search
    // covers both, and the renderer's own node gives the transform.
    const auto& renderer = node.GetBelow<MeshRenderer>();
    std::vector<Vec3> points;
    for (const Vec3& local : renderer.GetMesh()->Positions())
      points.push_back(renderer.node().ToWorld(local));
    return points;
  }

  std::vector<Vec3> FragmentVertices() {
    std::vector<Vec3> all;
    for (AbstractBreakOb* fragment : Lent<AbstractBreakOb>())
      std::ranges::copy(WorldVertices(fragment->node()), std::back_inserter(all));
    return all;
  }
};

TEST_F(Breaking, APieceHasARaggedEdgeBackFacesAndTrueExtremes) {
  // Far from zero, a minimum or maximum that started at zero would show up as a wrong centre.
  const Vec3 far(500, 0, -500);
  // Only vertex 0 lies in the box, exactly on its upper bound, so bounds are inclusive.
  const VertexMap corner = Get_VerticesOldNew(Wall(far).Positions(), far - 9.f, far + Vec3(-2, -2, 0));
  ASSERT_THAT(corner, testing::ElementsAre(0));
  const ParamMeshBreakOb thin =
      CreatMesh(Wall(far), corner, Razrezaem::rovno_5, TypeBackWall::thin, true, 0.2f);
  // The piece takes both triangles that touch vertex 0 and thereby four vertices. The thin back
  // repeats them as 4 to 7 with the winding reversed.
  EXPECT_THAT(thin.newTriangles, testing::ElementsAre(0, 1, 2, 0, 2, 3, 7, 6, 4, 6, 5, 4));
  // Vertices outside the chosen set are pulled halfway in, from -1.75 to -1.875. The piece then
  // spans -2 to -1.875 with its centre at -1.9375, and its far corner lies 0.0625 from there.
  EXPECT_THAT(thin.offsetCenter, IsNear(far + Vec3(-1.9375f, -1.9375f, 0)));
  EXPECT_THAT(thin.newVertices[2], IsNear(Vec3(0.0625f, 0.0625f, 0)));

  const ParamMeshBreakOb fat = CreatMesh(Wall(), corner, Razrezaem::rovno_5, TypeBackWall::fat, false, 0.2f);
  // Two front and two back triangles, and two for each of the four rim edges, make 12 triangles or
  // 36 indices.
  EXPECT_EQ(fat.newTriangles.size(), 3u * (2 + 2 + 2 * 4));
  // Vertex 4 is the back copy of vertex 0 at (-2, -2, 0), moved by 0.2 along each axis.
  EXPECT_THAT(fat.newVertices[4], IsNear(Vec3(-1.8f, -1.8f, -0.2f)));
}

TEST_F(Breaking, APieceOfAMalformedMeshIsRefused) {
  const std::vector<Vec3> square{kZero, kUp, kUp + kRight, kRight};
  const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
  // A range that splits a triangle is already refused by the mesh itself.
  EXPECT_THROW(Mesh::Shaded(square, std::vector<Vec2>(4), triangles, {{0, 4}, {4, 2}}), OutOfRangeError);
  // A mesh may lack texture coordinates, but cutting a piece needs one for each vertex and throws.
  const Mesh untextured = Mesh::Shaded(square, {}, triangles);
  EXPECT_THROW(CreatMesh(untextured, {0, 1, 2, 3}, Razrezaem::rovno_5, TypeBackWall::thin, true, 0.2f),
               OutOfRangeError);
}

TEST_F(Breaking, FragmentsCoverWhatLeftTheRemainder) {
  BreakObTarget& wall = LoadWall();
  // Copied before the break, because the break replaces the wall's mesh.
  const std::vector<Vec3> before = WorldVertices(wall.node());
  Breaker().BreakObject(wall.node(), kUp);
  EXPECT_EQ(Lent<AbstractBreakOb>().size(), 5u);
  EXPECT_EQ(wall.typeBackWallOskol, TypeBackWall::not_);

  const std::vector<Vec3> remainder = WorldVertices(wall.node()), fragments = FragmentVertices();
  const auto holds = [](const std::vector<Vec3>& points, const Vec3& wanted) {
    return std::ranges::any_of(points, [&](const Vec3& point) { return Distance(point, wanted) < 1e-4f; });
  };
  EXPECT_FALSE(holds(remainder, kUp));
  // Exactly one side may hold each old vertex: both would mean a doubled part, neither a hole.
  for (const Vec3& point : before) EXPECT_NE(holds(remainder, point), holds(fragments, point));

  for (RigidBody* body : Lent<RigidBody>()) body->SetVelocity({0, 2, -4});
  Seconds(0.4);
  Shoot("broken_mesh");
  Lent<AbstractBreakOb>().front()->Dispose();
  EXPECT_EQ(Lent<AbstractBreakOb>().size(), 4u);
}

// The impact is brought into the mesh by undoing the tilt about x and then the heading about the mesh's z,
// which is exact for a model stood up by 270 degrees about x, whatever its heading, and for one only tilted.
TEST_F(Breaking, AStoodUpOrTiltedObjectBreaksWhereItIsStruck) {
  for (const Quat& turn : {Euler(270, 40, 0), Euler(30, 0, 0)}) {
    BreakObTarget& wall = LoadWall();
    wall.countPowerBox = 1;
    wall.node().SetRotation(turn);
    // Both coordinates are multiples of 0.25, so the struck point is a vertex of the mesh and can
    // be looked for among the points.
    const Vec3 struck = wall.node().ToWorld({0.5f, 0.75f, 0});
    Breaker().BreakObject(wall.node(), struck);
    ASSERT_EQ(Lent<AbstractBreakOb>().size(), 1u);
    const auto holds = [&](const std::vector<Vec3>& points) {
      return std::ranges::any_of(points, [&](const Vec3& point) { return Distance(point, struck) < 1e-4f; });
    };
    EXPECT_TRUE(holds(FragmentVertices()));
    EXPECT_FALSE(holds(WorldVertices(wall.node())));
  }
}

TEST_F(Breaking, ASpreadBreakMakesTheSamePiecesAsAnImmediateOne) {
  for (const TypeBreakOb kind : {TypeBreakOb::part, TypeBreakOb::all}) {
    const auto load = [&]() -> Node& {
      BreakObTarget& wall = LoadWall();
      wall.typeBreakOb = kind;
      wall.countPowerBox = 3;
      return wall.node();
    };
    Node& first = load();
    Breaker().BreakObject(first, kUp);
    // These are copies, since loading the second wall ends the run that the first one lives in.
    const auto fragments = FragmentVertices(), remainder = WorldVertices(first);

    Node& second = load();
    const LazyBreak handle = Breaker().BreakObject_LazyStart(second, kUp);
    // The start makes only some of the pieces; the others follow over the next frames.
    EXPECT_LE(handle->ListBreakOb.size(), 5u);
    ASSERT_TRUE(RunUntil([&] { return handle->isAllMeshRedy; }));
    // Until the finish, ready fragments wait far below the scene and the wall keeps its full mesh.
    EXPECT_EQ(handle->ListBreakOb.back()->node().Position().y, -1000);
    EXPECT_EQ(WorldVertices(second).size(), Wall().Positions().size());
    Breaker().BreakObject_LazyFinish(handle);
    // Compared with ==, so the points must agree exactly and come in the same order.
    EXPECT_EQ(FragmentVertices(), fragments);
    EXPECT_EQ(WorldVertices(second), remainder);
  }
}

TEST_F(Breaking, AnEarlyFinishCompletesInTheNextFrame) {
  BreakObTarget& settings = LoadWall();
  settings.isNeedDelOb = true;
  settings.typeBreakOb = TypeBreakOb::all;
  const Ref<Node> wall = settings.node();
  // The finish comes before all pieces are made. It is remembered, and the next frame completes
  // the break and removes the wall.
  Breaker().BreakObject_LazyFinish(Breaker().BreakObject_LazyStart(*wall, kZero));
  EXPECT_FALSE(wall->IsDoomed());
  Frames();
  EXPECT_FALSE(wall);
  EXPECT_EQ(Lent<AbstractBreakOb>().size(), 125u);
  // The root carries no BreakObTarget; starting on it gives null and does not throw.
  EXPECT_EQ(Breaker().BreakObject_LazyStart(*scene, kZero), nullptr);
}

TEST_F(Breaking, AFinishThatCouldNotRebuildTheObjectCanBeRepeated) {
  BreakObTarget& wall = LoadWall();
  wall.countPowerBox = 1;
  const LazyBreak handle = Breaker().BreakObject_LazyStart(wall.node(), kUp);
  ASSERT_TRUE(handle->isAllMeshRedy);
  wall.node().Get<MeshRenderer>().Destroy();
  // Destroy takes effect with the frame; only then does the finish miss the renderer.
  Frames();
  EXPECT_THROW(Breaker().BreakObject_LazyFinish(handle), MissingObjectError);

  wall.node().Add<MeshRenderer>(std::make_shared<Mesh>(Wall()), MakeMaterial());
  // The failed attempt must leave the handle usable, so the same one works once a renderer is
  // back.
  Breaker().BreakObject_LazyFinish(handle);
  EXPECT_EQ(wall.typeBackWallStand, TypeBackWall::not_);
  EXPECT_NE(WorldVertices(wall.node()).size(), Wall().Positions().size());
}

TEST_F(Breaking, ASlabGoesRightThroughAndLeavesTheRestSolid) {
  BreakObTarget& wall = LoadWall<BreakObManager_ZY>();
  wall.countPowerBox = 1;
  Breaker().BreakObject(wall.node(), kUp);
  EXPECT_EQ(Lent<AbstractBreakOb>().size(), 7u);
  // The vertices at x = -0.25, 0 and 0.25 are gone over the whole height, not just around the
  // impact.
  for (const Vec3& point : WorldVertices(wall.node())) EXPECT_GT(std::abs(point.x), 0.25f);
  // The collider was loaded as a trigger; the break makes it solid and puts the wall on another
  // layer.
  EXPECT_FALSE(wall.node().Get<Collider>().IsTrigger());
  EXPECT_EQ(wall.node().Layer(), 10);
}

}  // namespace
}  // namespace Kernova

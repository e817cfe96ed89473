/*
 * Checks the shape builder and the mesh container by numbers rather than by looks. Shapes are
 * drawn through a brush, built, and measured by signed volume, triangle count and normals. Index
 * lists and ranges that don't fit must be refused, and a revision number must tell a changed mesh
 * from an untouched copy.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/base/Errors.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// Only a closed surface whose triangles all face outwards encloses its true volume, wherever it stands.
float Volume(const Mesh& mesh) {
  // Sums the signed tetrahedra between the origin and the triangles, so a triangle facing inwards
  // subtracts its share.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int k) { return mesh.Positions()[mesh.Indices()[i + k]]; };
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedFaceOutwardsAndCostWhatTheySay) {
  using Brush = const MeshBuilder&;
  // The area is 2 * 2 - 1 * 1 = 3, so a depth of 2 gives volume 6. Two caps of 4 triangles and 6
  // sides of 2 make 20.
  const MeshBuilder::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const struct {
    const char* name;
    std::function<void(Brush)> draw;
    float volume;
    int triangles;
  } cases[] = {
      {"box",
       [](Brush b) {
         b.Box({1, 2, 3});
       },
       6, 12},
      {"pyramid",
       [](Brush b) {
         b.TaperedBox({1, 3, 2}, {0, 0});
       },
       2, 6},
      {"bevelled",
       [](Brush b) {
         // Six faces and twelve edges of 2 triangles, and eight corners of 1: 12 + 24 + 8 = 44.
         b.BevelledBox({1, 1, 1}, 0.01f);
       },
       1, 44},
      {"roof",
       [](Brush b) {
         b.Roof({1, 2, 3});
       },
       3, 8},
      {"wedge",
       [](Brush b) {
         b.Wedge({1, 2, 3});
       },
       3, 8},
      {"cone", [](Brush b) { b.Cone(4, 1, 3); }, 2, 6},
      {"sphere", [](Brush b) { b.Sphere(1, 4, 2); }, 4 / 3.f, 8},
      {"rod down",
       [](Brush b) {
         b.Rod({0, 2, 0}, kZero, 1, 1);
       },
       4, 12},
      {"concave", [&](Brush b) { b.Extrude(ell, 2); }, 6, 20},
      {"upright figures keep both faces", [&](Brush b) { b.Bottomless().Topless().Extrude(ell, 2); }, 6, 20},
      {"mirrored",
       [](Brush b) {
         b.Mirrored().At(2, 0, 0).Wedge({1, 2, 3});
       },
       6, 16},
      {"nested",
       [](Brush b) {
         // Scaling makes a unit cube, and 3 places around times 2 upwards give volume 6 and 6 * 12
         // = 72 triangles.
         b.Around(3).Repeated(2, kUp).Scaled(0.5f).Box({2, 2, 2});
       },
       6, 72},
  };
  for (const auto& [name, draw, volume, triangles] : cases) {
    SCOPED_TRACE(name);
    const MeshBuilder model;
    // The moved brush draws into the mesh that model builds. The move matters: a face in a plane
    // through the origin adds nothing to the sum, so its absence would go unnoticed there.
    draw(model.At(1, 2, 3));
    const Mesh built = *model.Build();
    EXPECT_NEAR(Volume(built), volume, 0.01f);
    EXPECT_EQ(built.TriangleCount(), triangles);

    Mesh recomputed = built;
    recomputed.RecomputeNormals();
    for (std::size_t i = 0; i < built.Normals().size(); ++i) {
      EXPECT_NEAR(Dot(built.Normals()[i], recomputed.Normals()[i]), 1, 1e-3f);
    }
  }
}

TEST(Mesh, RefusesIndicesAndRangesThatReachOutsideOrSplitATriangle) {
  Mesh mesh;
  mesh.SetPositions({kZero, kUp, kRight});
  EXPECT_THROW(mesh.SetIndices({0, 1, 3}), OutOfRangeError);
  EXPECT_THROW(mesh.SetIndices({0, 1}), OutOfRangeError);
  mesh.SetIndices({0, 1, 2, 0, 2, 1});
  const std::vector<SubMesh> whole = mesh.SubMeshes();
  // In turn: past the end, cut after 4 indices, begun inside a triangle, and ended after 2
  // indices.
  for (const std::vector<SubMesh>& ranges :
       std::vector<std::vector<SubMesh>>{{{6, 3}}, {{0, 4}, {4, 2}}, {{1, 3}}, {{0, 3}, {3, 2}}}) {
    EXPECT_THROW(mesh.SetSubMeshes(ranges), OutOfRangeError);
    EXPECT_EQ(mesh.SubMeshes(), whole);
  }
  // The indices still reach vertex 2, so the positions can't shrink to one.
  EXPECT_THROW(mesh.SetPositions({kZero}), OutOfRangeError);
  EXPECT_NO_THROW(mesh.SetSubMeshes({{0, 3}, {3, 3}, {6, 0}}));
}

// Whoever keeps a revision knows whether anything changed the mesh since, in place or by assignment.
TEST(Mesh, AnyChangeGivesAnotherRevisionAndACopyKeepsItsOriginals) {
  Mesh mesh = Mesh::Shaded({kZero, kUp, kRight}, std::vector<Vec2>(3), {0, 1, 2, 0, 2, 1});
  const Mesh copy = mesh;
  EXPECT_EQ(copy.Revision(), mesh.Revision());
  EXPECT_NE(Mesh().Revision(), Mesh().Revision());
  const std::function<void(Mesh&)> changes[] = {
      [](Mesh& m) {
        m.SetPositions({kZero, kUp, kRight});
      },
      [](Mesh& m) { m.SetNormals({}); },
      [](Mesh& m) { m.SetUv({}); },
      [](Mesh& m) { m.SetPaints({kRed}); },
      [](Mesh& m) {
        m.SetIndices({0, 1, 2});
      },
      [](Mesh& m) {
        m.SetSubMeshes({{0, 3}, {3, 0}});
      },
      [](Mesh& m) { m.RecomputeNormals(); },
      [](Mesh& m) { m.Clear(); },
      [&](Mesh& m) { m = Mesh::Shaded(copy.Positions(), copy.Uv(), copy.Indices()); },
  };
  // The values needn't differ: SetPositions puts back the same three points and still counts as a
  // change.
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    SCOPED_TRACE(i);
    Mesh changed = copy;
    changes[i](changed);
    EXPECT_NE(changed.Revision(), copy.Revision());
  }
}

}  // namespace
}  // namespace engine

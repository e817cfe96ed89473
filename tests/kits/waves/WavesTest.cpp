/*
 * Checks the moving ground of two services, sand and sea. Each is given a ground node without a
 * mesh, which it fills itself, and a flat backdrop, which it sets to its own height. The tests
 * compare the mesh with the heights that Get_PosWave returns, move the centre of the patch, and
 * count the tweens that move the sea.
 */
#include "KitTest.h"
#include "kits/waves/SandManager.h"
#include "kits/waves/SeaManager.h"

namespace Kernova {
namespace {

class Waves : public KitTest {
 protected:
  static Node& AddGround(Node& root, Color color) {
    return root.AddChild("Ground").Add<MeshRenderer>(nullptr, MakeMaterial({.color = color})).node();
  }
  // A scene lays a plane just under the ground, which fills the seams along the patch's border.
  static Node& AddBackdrop(Node& root, Color color) {
    return root.AddChild("Backdrop")
        .Add<MeshRenderer>(MeshBuilder().Quad(Vec2(2000)).Build(), MakeMaterial({.color = color}))
        .node();
  }
  const Mesh& Ground() { return *scene->FindChild("Ground")->Get<MeshRenderer>().GetMesh(); }
};

TEST_F(Waves, TheDunesFollowByWholeCellsAndKeepTheirHeights) {
  auto& sand = LoadKit([](Node& root) {
                 auto& service = root.Add<SandManager>();
                 service.GOB_sandMain = AddGround(root, Color::Hex(0xE8C27A));
                 service.GOB_sandBG = AddBackdrop(root, Color::Hex(0xC9A35E));
                 root.AddChild("Rider").Add<SandCenWave>();
                 root.FindChild("Camera")->SetPosition({0, 40, -130}).LookAt(kZero);
               }).Get<SandManager>();
  Shoot("sand");
  EXPECT_EQ(scene->FindChild("Backdrop")->Position(), Vec3(0, -3, 0));
  // A copy, not a reference, because it is compared with the mesh after the patch has moved.
  const Mesh before = Ground();
  EXPECT_EQ(before.Positions().size(), 129u);
  EXPECT_EQ(before.TriangleCount(), 208);
  // Outside the centre the answer is the backdrop's height, -3, whatever the height of the vertex.
  for (const Vec3& vertex : before.Positions())
    EXPECT_THAT(sand.Get_PosWave(vertex),
                IsNear(sand.IS_CenterSand(vertex) ? vertex : Vec3(vertex.x, -3, vertex.z)));
  // Cells are 20 wide, so (5, 5) lies a quarter of the way along the diagonal from (0, 0) to (20,
  // 20).
  EXPECT_NEAR(sand.Get_PosWave({5, 0, 5}).y,
              Lerp(sand.Get_PosWave(kZero).y, sand.Get_PosWave({20, 0, 20}).y, 0.25f), 1e-4);
  // One point on each side of that diagonal, so both triangles of the cell are tried.
  for (const Vec3& point : {Vec3(3, 0, 9), Vec3(9, 0, 3)}) EXPECT_GT(sand.Get_Normal(point).y, 0.9f);

  // 10 is just half a cell and must not move the patch; 11 is past it and moves the patch by one
  // whole cell, so that 119 is inside.
  scene->FindChild("Rider")->SetPosition({10, 0, 0});
  Frames();
  EXPECT_FALSE(sand.IS_CenterSand({100, 0, 0}));
  scene->FindChild("Rider")->SetPosition({11, 0, 0});
  Frames();
  EXPECT_TRUE(sand.IS_CenterSand({119, 0, 0}));
  ASSERT_EQ(Ground().Positions().size(), 129u);
  for (std::size_t slot = 0; slot < 129; ++slot) {
    // Works both ways: the vertices at x = -100 must have changed, and all others must keep both
    // their slot and their exact position.
    EXPECT_EQ(Ground().Positions()[slot] == before.Positions()[slot], before.Positions()[slot].x != -100);
  }
}

TEST_F(Waves, TheSeaBobsAndItsSwellEndsWithIt) {
  auto& sea = LoadKit([](Node& root) {
                auto& service = root.Add<SeaManager>();
                service.GOB_seaMain = AddGround(root, Color::Hex(0x2F90D8));
                service.GOB_seaBG = AddBackdrop(root, Color::Hex(0x2A80C4));
              }).Get<SeaManager>();
  sea.NewCenter(3.5f, 0);
  Seconds(1);
  Shoot("sea");
  EXPECT_EQ(scene->FindChild("Backdrop")->Position(), Vec3(0, -0.2f, 0));
  EXPECT_THAT(Ground().LocalBounds().max.y, testing::AllOf(testing::Gt(0.05f), testing::Le(0.15f)));
  EXPECT_NE(sea.Get_PosWave({8.5f, 0, 0}).y, 0);
  // The patch ends between 8.5 and 9, which is 5 to 5.5 from the centre passed in.
  EXPECT_EQ(sea.Get_PosWave({9, 0, 0}).y, 0);
  Seconds(2);
  EXPECT_EQ(runtime->tweens().PlayingCount(), 129);
  sea.Destroy();
  Frames();
  // The sea's tweens must end with it, or they would go on moving a mesh that has no owner.
  EXPECT_EQ(runtime->tweens().PlayingCount(), 0);
}

}  // namespace
}  // namespace Kernova

/*
 * Tests cubes that merge in pairs of equal level, earn coins at a figure of their level and are
 * reported when they stop far out. The fixture loads floor, managers and pool, then subscribes one
 * Tally to three events; it appends them to a single string, so their order can be checked. Cubes
 * enter through Throw, which holds and launches them, or Put, which just places them.
 */
#include "KitTest.h"
#include "kits/cubes/Cube.h"
#include "kits/figures/Figur.h"

namespace Kernova {
namespace {

void BuildCube(Node& node) {
  node.tag = "Cube";
  node.SetLayer(Cube::kGameElementLayer);
  node.Add<RigidBody>().node().Add<BoxCollider>().node().Add<MeshRenderer>().node().Add<Trail>();
  node.Add<Cube>().PhysicMaterial_Ice = {.friction = 0.8f};
}

struct Tally : Object, IOnCubeStopFar, IOnChangeCountFigur, IOnAllFigursDie {
  void Do(On<IOnCubeStopFar>) override { heard += "far "; }
  void Do(On<IOnChangeCountFigur>, int count) override { heard += std::to_string(count) + ' '; }
  void Do(On<IOnAllFigursDie>) override { heard += "none "; }

  std::string heard;
};

class Cubes : public KitTest {
 protected:
  Cubes() {
    handles.Observe(cubes.OnCubeStopFar, tally);
    handles.Observe(figures.OnChangeCountFigur, tally);
    handles.Observe(figures.OnAllFigursDie, tally);
  }

  AbstractCube& Put(int level, const Vec3& place) {
    AbstractCube& cube = cubes.Creat(level);
    cube.node().SetPosition(place);
    return cube;
  }

  // The heading turns the holder about y in degrees: 0 launches along +z and 180 along -z, so
  // throws from z = -3 and z = 3 meet.
  void Throw(int level, const Vec3& from, float heading = 0) {
    AbstractCube& cube = cubes.Creat(level);
    cube.InHold(Spawn().SetPosition(from).SetRotation(Euler(0, heading, 0)));
    Frames();
    cube.GoForward();
  }

  CubeManager& cubes = LoadKit([](Node& root) {
                         AddFloor(root);
                         root.Add<FigurManager>();
                         root.Add<CubeManager>()._cubeConfig = {
                             {MakeMaterial(), MakeMaterial(), MakeMaterial(), MakeMaterial()}};
                         AddPool<CubeFactory>(root, BuildCube);
                       }).Get<CubeManager>();
  // Must stay below cubes, whose initialiser loads the kit that this lookup needs.
  IFigurManager& figures = scene->Get<FigurManager>();
  Tally tally;
  ObserverHandleManager handles;
};

TEST_F(Cubes, TwoThrownAtEachOtherMergeIntoOneThatHops) {
  Throw(2, {0, 0.5f, -3});
  Throw(2, {0, 0.5f, 3}, 180);
  ASSERT_TRUE(RunUntil([&] { return Lent<Cube>().size() == 1; }, 1));
  const Cube& merged = *Lent<Cube>().front();
  Seconds(0.5);
  EXPECT_EQ(merged.levelCube, 3);
  EXPECT_EQ(merged.node().Get<MeshRenderer>().GetMaterial(), cubes.cubeConfig().LevelMaterialS[3]);
  EXPECT_GT(merged.GetPos().y, 2);
  EXPECT_EQ(Lent<FireBoom>().size(), 1u);
}

TEST_F(Cubes, OnlyEqualLevelsAboveZeroMergeAndTheLastBecomesZero) {
  for (const auto& [first, second] : {std::pair{0, 0}, {1, 2}}) {
    cubes.CubeToGameElement(Put(first, kZero), Put(second, kZero).node());
  }
  EXPECT_EQ(Lent<Cube>().size(), 4u);

  AbstractCube& placed = Spawn(BuildCube).Get<Cube>();
  placed.levelCube = 3;
  cubes.OnStart();
  // Level 3 has the last of the four materials, so 0 follows it. Two calls for the same cube add
  // just one: the total goes from 4 to 5, and the three zeros are the first pair plus this one.
  cubes.NextLevelCube(placed);
  cubes.NextLevelCube(placed);
  Frames();
  EXPECT_EQ(std::ranges::count(Lent<Cube>(), 0, &Cube::levelCube), 3);
  EXPECT_EQ(Lent<Cube>().size(), 5u);
}

TEST_F(Cubes, AFigureOfItsLevelPaysCoinsOnce) {
  Node& figure = Spawn([](Node& node) {
    node.tag = "Figur";
    node.SetLayer(Cube::kGameElementLayer);
    node.SetLocalPosition({0, 0.5f, 3}).Add<BoxCollider>(Vec3(4, 1, 1));
    auto& figur = node.Add<Figur>();
    figur.levelFigur = 3;
    figur._renderer = node.Add<MeshRenderer>();
  });
  // From 9.9 units away the figure is found; from 10 it is not, and the result is kZero.
  EXPECT_EQ(figures.FindByFigur({0, 0.5f, -6.9f}, 3), figure.Position());
  EXPECT_EQ(figures.FindByFigur({0, 0.5f, -7}, 3), kZero);
  const std::int64_t before = Coins();
  Put(3, {1.2f, 0.5f, 1}).GoForward();
  Put(3, {-1.2f, 0.5f, 1}).GoForward();
  Seconds(1);
  // Six coins fly for the two cubes together, and the balance does not move until they land,
  // during the next second.
  EXPECT_EQ(Lent<WinCoin>().size(), 6u);
  EXPECT_EQ(Coins(), before);
  Seconds(1);
  EXPECT_EQ(Coins(), before + 6);
  EXPECT_THAT(tally.heard, testing::StartsWith("1 0 none "));
}

TEST_F(Cubes, OneThatComesToRestFarOutIsReportedOnce) {
  Throw(1, {0, 0.5f, 0});
  Seconds(15);
  // The whole string must match, so a second report while the cube lies still would fail here.
  EXPECT_EQ(tally.heard, "far ");
}

}  // namespace
}  // namespace Kernova

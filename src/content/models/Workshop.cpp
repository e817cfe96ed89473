/*
 * Holds the drawing steps that several models share, and the two helpers that put finished models
 * on the board. The drawing functions add to the mesh behind the brush they are given; AddUpright
 * and AddShadow add nodes to the scene instead.
 */
#include "content/models/Workshop.h"

namespace game::workshop {

void Sheet(Brush at, const Paint& paint, const MeshBuilder::Outline& outline) {
  MeshBuilder::Ring corners;
  for (const Vec2& point : outline) corners.emplace_back(point, 0);
  // A face is seen from one side, so the same corners are added again in reverse for the other.
  at.With(paint).Face(corners).Face({corners.rbegin(), corners.rend()});
}

void Flame(Brush at, float size) {
  // Drawn for a size of 10: size 22 scales by 2.2, and the inner flame's tip at 14 rises to 30.8.
  Brush fire = at.Scaled(size / 10);
  fire.With(kFire).Lathe(5, {{2.5f, 0}, {4.5f, 3}, {2.6f, 7}});
  fire.At(0, 5, 0).With(kLamp).Lathe(5, {{2, 0}, {2.8f, 2.5f}, {0, 9}});
}

void Flag(Brush at, float height, const Paint& cloth) {
  at.With(kBark).Prism(3, 1.4f, height);
  Sheet(at.At(0, height, 0).Turned(-20, 0, 0), cloth, {{0, 0}, {-19, -1}, {-14, -6}, {-19, -11}, {0, -12}});
}

void Conifer(Brush at, const Paint& needles) {
  at.With(kBark).Topless().Prism(4, 4.5f, 12);
  Brush boughs = at.With(needles).Graded(0.72f);
  boughs.At(0, 10, 0).Cone(6, 19, 26);
  // The tiers overlap, 10 to 36, 24 to 47 and 38 to 60. Half a side's turn sets this one's edges
  // between its neighbours'.
  boughs.At(0, 24, 0).Turned(0, 30, 0).Cone(6, 15, 23);
  boughs.At(0, 38, 0).Cone(6, 10.5f, 22);
}

void Broadleaf(Brush at, const Paint& leaves, int seed) {
  at.With(kBark).Topless().Frustum(4, 5.5f, 3.5f, 26);
  // Balls without their lowest band, which faces away from any eye that looks down on the board.
  Brush crown = at.With(leaves).Graded(0.68f).Rough(1.6f, seed);
  // Rings at 45 degrees on a ball of 18, as 18 * 0.707 is 12.7. The top is at 37 + 18 = 55.
  crown.At(0, 37, 0).Lathe(7, {{12.7f, -12.7f}, {18, 0}, {12.7f, 12.7f}, {0, 18}});
  crown.At(12, 28, -6).Lathe(5, {{9.5f, -5.5f}, {9.5f, 5.5f}, {0, 11}});
}

void Toadstool(Brush at, const Paint& cap) {
  at.With(kIvory).Graded(0.75f).Topless().Frustum(5, 7, 5, 22);
  Brush top = at.At(0, 20, 0);
  top.With(cap).Graded(0.8f).Lathe(8, {{18, 0}, {16, 6}, {8, 13}, {0, 14}});
  top.Around(4).At(0, 9.9f, 11.4f).Turned(43, 0, 0).With(kIvory).Disc(5, 3.4f);
}

void Coins(Brush at, int count) {
  for (int coin = 0; coin < count; ++coin)
    at.At(coin % 2 * 1.5f, coin * 3.5f, 0).With(kGold).Graded(0.65f).Prism(6, 7, 3.5f);
}

Node& AddUpright(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).SetLocalRotation(Euler(-90, 0, 0));
}

void AddShadow(Node& parent, float radius) {
  // One blob of radius 1 serves all shadows. It floats 0.012 up so as not to flicker against the
  // tiles, and the y scale of 1 below keeps that height for any radius.
  static const SharedMesh blob = MeshBuilder().At(0, 0.012f, 0).Blob(1).Build();
  static const SharedMaterial shade = MakeMaterial(kShadowSurface);
  AddUpright(parent, "Shadow").SetLocalScale({radius, 1, radius}).Add<MeshRenderer>(blob, shade);
}

}  // namespace game::workshop

/*
 * Models the buildings in code and hands out their finished meshes. ShapeOf finds the Design for a
 * type, which is a shape function and a ground colour; FitOf works out how far that design must be
 * lowered by building its highest level and testing it with StaysOnItsCell; Build then sets the
 * shape on its plinth. The shape functions draw with a Brush, whose moved, turned and scaled
 * copies all add to one model, so parts are placed relative to one another. The caches inside
 * ShapeOf are the only state that changes between calls, and they are used without a lock.
 */
#include "content/models/BuildingShapes.h"

#include <map>

#include "battle/view/CameraMM.h"
#include "content/models/Materials.h"
#include "content/models/Workshop.h"

namespace game {
namespace {

using namespace workshop;

constexpr Color kPaving = Color::Hex(0xA9A49E), kTurf = Color::Hex(0x7FCB52);
constexpr Color kAsh = Color::Hex(0x6A6080), kSand = Color::Hex(0xE9CD96);
constexpr Paint kWitchlight = Paint::Glow(Color::Hex(0xA8FF6B));

// Both helpers only choose paint and grading and leave the shape to the caller. Tiles takes the
// side's colour from the material, which lets one mesh serve both sides.
MeshBuilder Walls(Brush at, const Paint& paint) { return at.With(paint).Graded(0.72f); }
MeshBuilder Tiles(Brush at) { return at.With(kSideLight).Graded(0.72f); }

// The arch is three straight edges over two jambs. A door 17 by 17 has its jambs end at 8.5 and a
// flat top 8.5 wide. `height` must exceed half of `width`, or the jambs would run below the floor.
// The face is flat, so callers set it a little before the wall.
void Door(Brush at, float width, float height, const Paint& paint = kInk) {
  const float x = width / 2, spring = height - x;
  at.With(paint).Face(
      {{x, 0, 0}, {x, spring, 0}, {x / 2, height, 0}, {-x / 2, height, 0}, {-x, spring, 0}, {-x, 0, 0}});
}

void Turret(Brush at, float radius, float height) {
  Walls(at, kStone).Topless().Prism(6, radius, height);
  Tiles(at.At(0, height, 0)).Cone(6, radius * 1.35f, radius * 2.2f);
  // A hexagon's flat side lies 0.866 radii from its axis, so 0.88 puts the window just before the
  // wall.
  Patch(at.At(0, height - 8, radius * 0.88f), kInk, {3.5f, 7});
}

// Its ridge runs from side to side, so that the camera sees one whole slope.
void House(Brush at, const Vec3& size, float roofHeight, const Paint& walls) {
  Walls(at, walls).Topless().Box(size);
  Tiles(at.At(0, size.y, 0)).TaperedBox({size.x + 7, roofHeight, size.z + 7}, {size.x + 1, 0});
  at.At(0, size.y + roofHeight - 2, 0).With(kTrim).Box({size.x + 4, 3.5f, 4});
}

// Its walls keep inside the plinth's rim, so that the rim shows the level all round as on the others.
void Castle(Brush b, int level) {
  Walls(b, kStone).Box({42, 20, 36});
  b.At(-9, 20, 16).Repeated(3, {9, 0, 0}).With(kStone).Box({5.5f, 5, 4});
  Door(b.At(0, 0, 18.3f), 17, 17, kTrim);
  Door(b.At(0, 0, 18.6f), 12, 14);
  // The rear pair grows faster, so that it comes to stand above the front pair: both are 27 high
  // at level 1, and at level 3 they are 37 and 33.
  Turret(b.Mirrored().At(21, 0, 16), 8.5f, 24 + 3 * level);
  Turret(b.Mirrored().At(21, 0, -16), 8.5f, 22 + 5 * level);
  const float keep = 32 + 5 * level;
  Walls(b.At(0, 0, -4), kStone).Topless().Box({24, keep, 22});
  Patch(b.Mirrored().At(5.5f, keep - 8, 7.3f), kLamp, {4, 7});
  Tiles(b.At(0, keep, -4)).TaperedBox({30, 19, 28}, {0, 0});
  Flag(b.At(0, keep + 15, -4), 15, level > 1 ? kTrim : kSide);
}

void Tower(Brush site, int level) {
  Brush b = site.Scaled({1.05f, 1, 1.05f});
  const float height = 30 + 6 * level;
  Walls(b, kStone).Lathe(8, {{23, 0}, {17, 12}, {16, height - 8}, {24, height}, {24, height + 5}});
  // An octagon's flat side lies 0.924 radii out, here 23 * 0.924 = 21.25, so 21.6 clears the foot
  // of the wall; the tilt then follows the inward slope.
  Door(b.At(0, 0, 21.6f).Turned(-17, 0, 0), 12, 17);
  Sheet(b.At(0, height - 6, 18), kSide, {{-7, 0}, {7, 0}, {7, -16}, {0, -22}, {-7, -16}});
  Brush deck = b.At(0, height + 5, 0);
  deck.Around(8).At(0, 0, 19.5f).With(level > 1 ? kTrim : kStone).Box({10, 7, 5});
  deck.With(kBark).Topless().Prism(6, 10, 12);
  Tiles(deck.At(0, 11, 0)).Cone(8, 18, 22);
  if (level > 2) Flag(deck.At(0, 29, 0), 13, kTrim);
}

// A long low hall: a gate under crossed swords, banners down its front, a target and a rack of spears.
void Barracks(Brush b, int level) {
  House(b.At(0, 0, -10), {70, 21, 30}, 14, kIvory);
  b.At(-35, 0, 5).Repeated(2, {70, 0, 0}).With(kBark).Topless().Box({4, 21, 3});
  Door(b.At(0, 0, 5.4f), 20, 20, kTrim);
  Door(b.At(0, 0, 5.7f), 15, 17);
  for (const float x : {-19.f, 19.f}) {
    Brush banner = b.At(x, 21, 5.6f);
    banner.With(kBark).CenteredBox({14, 2.5f, 2});
    Sheet(banner, kSide, {{-6, 0}, {6, 0}, {6, -17}, {0, -13}, {-6, -17}});
    Sheet(banner.At(0, -6, 0.3f), kTrim, {{-2.5f, 0}, {2.5f, 0}, {2.5f, -5}, {-2.5f, -5}});
  }
  // One sword is drawn and Mirrored makes the other. The lean of 42 degrees comes after it, so
  // each copy leans the opposite way and the two cross.
  Brush swords = b.At(0, 32, 0).Turned(-40, 0, 0).Mirrored().At(0, 2, 0).Turned(0, 0, 42);
  Sheet(swords, kWhite, {{-2.8f, -9}, {-2.8f, 17}, {0, 24}, {2.8f, 17}, {2.8f, -9}});
  swords.At(0, -10, 0).With(kGold).CenteredBox({14, 3.5f, 3});
  swords.At(0, -19, 0).With(kInk).Box({3.5f, 8, 2});
  Brush target = b.At(-25, 12, 24).Turned(60, 0, 0);
  target.At(0, -3, 0).With(kIvory).Prism(8, 11, 3);
  target.At(0, 0.4f, 0).With(kSide).Disc(8, 7);
  target.At(0, 0.8f, 0).With(kGold).Disc(6, 3);
  Brush rack = b.At(24, 0, 22);
  rack.Mirrored().At(10, 0, 0).With(kWood).Box({3, 15, 3});
  rack.At(0, 12, 0).With(kWood).Box({24, 3, 3});
  // The step shrinks as the spears grow in number, so that the row stays 16 wide: 3 spears 8 apart
  // at level 1, 5 spears 4 apart at level 3.
  Brush spears = rack.At(-8, 0, -2).Repeated(level + 2, {16.f / (level + 1), 0, 0}).Turned(-12, 0, 0);
  spears.With(kWood).Topless().Prism(3, 1.5f, 24);
  spears.At(0, 23, 0).With(kWhite).Cone(4, 3.2f, 10);
  if (level > 1) Flag(b.At(32, 35, -10), 22, kTrim);
  if (level > 2) Flag(b.At(-32, 35, -10), 22, kTrim);
}

// A squat forge of dark stone with a glowing mouth and a tall smoking chimney, a big anvil before it.
void Blacksmith(Brush b, int level) {
  Brush forge = b.At(-6, 0, -8);
  Walls(forge, kBasalt).TaperedBox({46, 20, 32}, {40, 26});
  Tiles(forge.At(0, 20, 0)).TaperedBox({48, 9, 34}, {30, 16});
  // The wall leans in by 3 over its height of 20, which is 8.5 degrees. The door and the bar above
  // it take the same tilt to lie along it.
  Door(forge.At(-9, 2, 16.1f).Turned(-8.5f, 0, 0), 20, 16, kFire);
  Patch(forge.At(-9, 14.5f, 14.7f).Turned(-8.5f, 0, 0), kInk, {22, 2.5f});
  const float chimney = 32 + 6 * level;
  Brush stack = forge.At(14, 0, -4);
  Walls(stack, kBasalt).TaperedBox({17, chimney, 17}, {12, 12});
  stack.At(0, chimney, 0).With(kTrim).Box({15, 4, 15});
  Patch(stack.At(0, chimney - 10, 6.2f), kFire, {5, 6});
  Flame(stack.At(0, chimney + 4, 0), 9 + 2 * level);
  Brush anvil = b.At(16, 0, 24).Turned(0, 20, 0).Scaled(1.3f);
  anvil.With(kBark).Prism(6, 11, 6);
  anvil.At(0, 6, 0).With(kIron).Extrude(
      {{-10, 0}, {10, 0}, {5, 4}, {5, 8}, {15, 11}, {15, 17}, {-25, 17}, {-14, 10}, {-5, 8}, {-5, 4}}, 12);
  anvil.At(0, 23.2f, 0).With(kSteel).Quad({29, 11});
  anvil.At(2, 23.4f, 0).With(kFire).Box({14, 2.5f, 5});
  Brush hammer = anvil.At(12, 30, -2).Turned(0, 0, -30);
  hammer.With(kBark).CenteredBox({3, 18, 3});
  hammer.At(0, 8, 0).With(kWhite).CenteredBox({12, 6, 5});
}

void Treant(Brush b, int level) {
  constexpr Color kHide = Color::Hex(0xA86C3A);
  Walls(b, kHide).Topless().Lathe(6, {{22, 0}, {17, 12}, {18, 52}});
  // Half of the 72 degrees between two roots, so that a gap and not a root points to the front.
  b.Turned(0, 36, 0).Around(5).With(kBark).Rod({0, 9, 12}, {0, 0, 36}, 8, 0);
  Patch(b.Mirrored().At(5, 28, 15.9f), kLamp, {7, 9});
  b.Mirrored().With(kBark).Rod({1, 33, 16}, {11, 37, 15}, 2, 2.6f, 3);
  Patch(b.At(0, 15, 15.4f), kInk, {12, 6});
  b.With(kHide).Rod({0, 26, 14}, {0, 22, 24}, 3.5f, 0);
  Brush arms = b.Mirrored();
  arms.With(kHide).Rod({14, 28, 2}, {33, 24, 10}, 6, 5).Rod({32, 22, 10}, {39, 42, 14}, 5, 3);
  arms.At(39, 46, 14).With(kLeaf).Sphere(7 + level, 5, 3);
  Tiles(b.At(0, 58, -4).Scaled({1.3f, 0.75f, 1})).Rough(2).Sphere(23 + level, 7, 4);
  Walls(b.Mirrored().At(26, 53, -5), kLeaf).Rough(2).Sphere(15, 6, 3);
  if (level > 1)
    b.At(0, 72 + level, -5).Around(5).With(kTrim).Rod({0, -3, 8}, {0, 5 + 3 * level, 13}, 5, 0, 3);
}

void Orchard(Brush b, int level) {
  const auto fruitTree = [](Brush at) {
    at.With(kBark).Topless().Frustum(4, 5.5f, 3.5f, 24);
    Brush crown = at.At(0, 35, 0);
    Walls(crown, Color::Hex(0x7BD648)).Sphere(18, 7, 4);
    for (const Vec3& place :
         {Vec3(-10, 3, 13), Vec3(9, 0, 14), Vec3(1, 13, 10), Vec3(13, 11, 0), Vec3(-10, 14, -2)})
      crown.At(place).With(kSideLight).Sphere(5.8f, 5, 3);
  };
  fruitTree(b.At(-15, 0, -8).Scaled(1.05f + 0.05f * level));
  fruitTree(b.At(19, 0, -2).Scaled(0.7f + 0.1f * level));
  b.At(-26, 0, 26).Repeated(5, {13, 0, 0}).With(kIvory).TaperedBox({5, 14, 3}, {3, 3});
  b.At(0, 6, 24.5f).With(level > 1 ? kTrim : kIvory).Box({56, 3.5f, 2});
  b.At(2, 0, 14).With(kWood).Frustum(6, 6, 8.5f, 9);
  b.At(2, 9, 14).With(kSideLight).Dome(7, 5);
}

void Forest(Brush b, int level) {
  Conifer(b.At(0, 0, -3).Scaled(1.15f + 0.1f * level), kSideLight);
  Conifer(b.Mirrored().At(22, 0, 9).Scaled(0.95f), kPine);
  Conifer(b.At(1, 0, 24).Scaled(0.65f), kLeaf);
  if (level > 1) Conifer(b.Mirrored().At(22, 0, -18).Scaled(1.05f), kLeaf);
  // A fixed height will do, as only level 3 draws the ball; a change to the middle tree's scale
  // has to move it too.
  if (level > 2) b.At(0, 88, -3).With(kTrim).Sphere(7, 4, 2);
}

void Mycelium(Brush b, int level) {
  Toadstool(b.At(-3, 0, -8).Scaled({1.65f, 1.6f + 0.15f * level, 1.65f}), kSideLight);
  Toadstool(b.At(22, 0, 18).Turned(0, 0, -10).Scaled(0.8f), kSideLight);
  Toadstool(b.At(-22, 0, 21).Turned(0, 0, 12).Scaled(0.62f), level > 1 ? kTrim : kSide);
  if (level > 2) Toadstool(b.At(0, 0, 29).Scaled(0.5f), kTrim);
  for (const Vec3& place : {Vec3(31, 46, 0), Vec3(-33, 33, 10), Vec3(22, 66, -8)})
    b.At(place).With(kWitchlight).Sphere(3.5f, 4, 2);
}

void Pagoda(Brush b, int level) {
  constexpr float kStorey = 23;
  float width = 36;
  for (int storey = 0; storey < 3; ++storey, width *= 0.72f) {
    Brush floor = b.At(0, storey * kStorey, 0);
    Walls(floor, kIvory).Topless().Box({width, kStorey - 4, width});
    floor.Around(4).At(width / 2, 0, width / 2).With(kInk).Topless().Box({4, kStorey - 4, 4});
    // The roof of the storey below reaches 3 above this floor (18 + 8 = 26 against 23), so upper
    // doors start at 4 to be clear of it.
    Door(floor.At(0, storey ? 4 : 0, width / 2 + 0.3f), width * 0.36f, 12, kFire);
    Brush eaves = floor.At(0, kStorey - 5, 0);
    const float corner = width / 2 + 8;
    eaves.With(kTrim).Topless().TaperedBox({2 * corner, 2, 2 * corner}, Vec2(2 * corner - 2));
    // The radius of a square ring runs to its corner, 1.41 times half its side, so 1.38 keeps the
    // tiles just inside the eaves. The lower roofs end in a ring 0.45 widths in radius, which the
    // next storey's walls hide; the last one closes to a point.
    Tiles(eaves).Lathe(
        4, {{corner * 1.38f, 2}, {corner * 0.85f, 4}, {storey < 2 ? width * 0.45f : 0, storey < 2 ? 8 : 15}});
    eaves.Around(4).With(kSideLight).Rod({corner - 4, 1, corner - 4}, {corner + 4, 9, corner + 4}, 4, 0, 3);
  }
  b.At(0, 3 * kStorey + 6, 0).With(kTrim).Lathe(4, {{2, 0}, {5, 4}, {0, 8 + 3 * level}});
}

void Mangler(Brush b, int level) {
  Walls(b, kBasalt).TaperedBox({46, 16, 44}, {40, 38});
  Brush jaw = b.At(0, 16, 2);
  jaw.With(kSideDark).TaperedBox({40, 9, 38}, {46, 46});
  jaw.At(0, 9.3f, 0).With(kFire).Quad({36, 36});
  jaw.At(-18, 9, 20).Repeated(5, {9, 0, 0}).With(kWhite).Cone(4, 5, 11);
  // The order makes a hinge: go to the back edge of the jaw, turn there, then move 20 forward to
  // the skull's middle. Turned after the second move instead, the skull would tip about its own
  // centre and its back would leave the jaw.
  Brush skull = jaw.At(0, 10, -20).Turned(-42, 0, 0).At(0, 0, 20);
  Tiles(skull).TaperedBox({46, 15, 42}, {36, 32});
  skull.Turned(180, 0, 0).With(kInk).Quad({46, 42});
  skull.At(-14, 0, 18).Repeated(4, {9.3f, 0, 0}).Turned(180, 0, 0).With(kWhite).Cone(4, 5, 12);
  Patch(skull.Mirrored().At(10, 8, 18.9f).Turned(-18, 0, 16), kLamp, {10, 6});
  skull.At(0, 14, 6).Repeated(level, {0, 0, -10}).Mirrored().With(kTrim).Rod({13, -2, 6}, {22, 15, 8}, 5, 0);
  Brush saw = b.Mirrored().At(25, 20, 2).Turned(0, 0, -70);
  saw.With(kSteel).Prism(8, 14, 4);
  saw.At(0, 2, 0).Around(8).With(kSteel).Rod({0, 0, 11}, {4, 0, 21}, 4, 0, 3);
  saw.At(0, 4, 0).With(kTrim).Cone(5, 6, 5);
}

void Cemetery(Brush b, int level) {
  Brush crypt = b.At(10, 0, -13);
  // The walls, the roof's foot and the cross all rise by 3 with each level; the three terms have
  // to change together.
  Walls(crypt, kStone).Topless().Box({28, 22 + 3 * level, 24});
  Tiles(crypt.At(0, 22 + 3 * level, 0)).Roof({35, 12, 26});
  Door(crypt.At(0, 0, 12.3f), 13, 19, kWitchlight);
  const auto cross = [](Brush at, const Paint& paint) {
    at.With(paint).Box({5.5f, 28, 5});
    // The crossbar is 0.2 deeper on each side than the post, so that their faces do not coincide.
    at.At(0, 16, 0).With(paint).Box({18, 5.5f, 5.4f});
  };
  cross(crypt.At(0, 33 + 3 * level, 10).Scaled(0.7f), level > 1 ? kTrim : kIvory);
  cross(b.At(-25, 0, 3).Turned(-8, 0, 8).Scaled(1.15f), kIvory);
  for (const Vec3& place : {Vec3(-4, 0, 17), Vec3(25, 0, 9)}) {
    Brush grave = b.At(place);
    grave.Turned(-15, 0, 0).With(kStone).Extrude({{-7, 0}, {-7, 13}, {-4, 18}, {4, 18}, {7, 13}, {7, 0}}, 4);
    grave.At(0, 0, 10).With(kSide).TaperedBox({13, 3, 15}, {9, 12});
  }
  Brush tree = b.At(-22, 0, -18).With(kBark);
  tree.Rod(kZero, {-3, 46, 0}, 5, 0)
      .Rod({-1, 20, 0}, {-16, 36, 0}, 3, 0, 3)
      .Rod({-1, 26, 0}, {11, 42, 0}, 3, 0, 3);
}

void DemonsAltar(Brush b, int level) {
  Walls(b, kBasalt).Frustum(8, 35, 32, 7);
  b.At(0, 7, 0).With(kSide).Frustum(8, 28, 26, 6);
  // The five strokes draw a star. For a star with points 22.6 out, each line passes 22.6 * 0.309 =
  // 7 from the centre and is 2 * 22.6 * 0.951 = 43 long, so the offset and the length belong
  // together.
  for (int stroke = 0; stroke < 5; ++stroke)
    b.At(0, 13.4f, 0).Turned(0, 72 * stroke, 0).At(0, 0, 7).With(kLamp).Quad({43, 2.2f});
  Brush horns = b.Mirrored().At(0, 0, -12).Scaled({1, 0.85f + 0.1f * level, 1});
  horns.With(kBasalt).Rod({23, 4, 0}, {31, 32, 0}, 9, 8, 5);
  horns.With(kTrim).Rod({30, 29, 0}, {31, 36, 0}, 9.5f, 9, 5);
  horns.With(kIvory)
      .Rod({31, 35, 0}, {27, 54, 0}, 7.5f, 5.5f, 5)
      .Rod({27.5f, 52, 0}, {12, 72, 0}, 5.7f, 0, 5);
  Brush idol = b.At(0, 26, -19).Turned(-15, 0, 0);
  b.At(0, 10, -19).With(kBasalt).Topless().Prism(4, 8, 18);
  Tiles(idol).TaperedBox({15, 22, 12}, {26, 16});
  Patch(idol.Mirrored().At(5.5f, 14, 8).Turned(0, 0, 22), kLamp, {7, 4});
  Patch(idol.At(0, 5, 7.2f), kIvory, {9, 3});
  Flame(b.Mirrored().At(24, 7, 19), 11 + 2 * level);
}

// The profile is drawn for a radius of about 10 and is 26 high, and the height scales along: a
// radius of 20 gives 52.
void Onion(Brush at, float radius, const Paint& paint) {
  at.Scaled(radius / 10)
      .With(paint)
      .Graded(0.8f)
      .Lathe(7, {{7.5f, 0}, {10.5f, 5}, {7.5f, 11}, {2.5f, 16}, {0, 26}});
}

void Palace(Brush b, int level) {
  Walls(b, kIvory).Box({54, 22, 38});
  b.At(0, 22, 0).With(kGold).Box({57, 3, 41});
  b.At(0, 25.3f, 0).With(kIvory).Quad({50, 34});
  Door(b.At(0, 0, 19.3f), 18, 20, kGold);
  Door(b.At(0, 0, 19.6f), 12, 16);
  b.At(0, 0.4f, 28).With(kSide).Quad({13, 17});
  b.At(0, 25, -3).With(kIvory).Topless().Prism(7, 15, 5 + 3 * level);
  Onion(b.At(0, 29 + 3 * level, -3), 20, kSideLight);
  b.At(0, 77 + 3 * level, -3).With(kTrim).Sphere(4.5f, 4, 2);
  const auto minarets = [&](float depth, float height) {
    Brush foot = b.Mirrored().At(29, 0, depth);
    Walls(foot, kIvory).Topless().Prism(6, 6.5f, height);
    Onion(foot.At(0, height, 0), 8.5f, kGold);
  };
  minarets(18, 32);
  if (level > 1) minarets(-14, 28 + 6 * level);
}

// A gun under a coin hopper: the gold heaped in at the top is what it shoots, and more of it fires faster.
void Dispenser(Brush b, int level) {
  Walls(b, kIvory).Frustum(8, 23, 19, 9);
  b.At(0, 9, 0).With(kGold).Prism(8, 20, 3);
  Brush gun = b.At(0, 12, 0).Turned(0, 32, 0);
  Walls(gun, kSide).BevelledBox({30, 16, 30}, 4);
  // Starting half the row's width to the left keeps it centred: one barrel at 0, two at -5.5 and
  // 5.5, three at -11, 0 and 11. The turn of 86 lays them almost level.
  Brush barrels = gun.At(-5.5f * (level - 1), 8, 12).Repeated(level, {11, 0, 0}).Turned(86, 0, 0);
  barrels.With(kSteel).Graded(0.6f).Topless().Prism(6, 4.4f, 24);
  barrels.At(0, 21, 0).With(kIron).Prism(6, 5.6f, 5);
  barrels.At(0, 26.1f, 0).With(kInk).Disc(6, 3.4f);
  const float depth = 12 + 3 * level;
  Brush hopper = gun.At(0, 16, -4);
  Tiles(hopper).TaperedBox({19, depth, 19}, {27, 27});
  hopper.At(0, depth, 0).With(kSideDark).Topless().TaperedBox({29, 3, 29}, {29, 29});
  Brush heap = hopper.At(0, depth + 3, 0).With(kGold).Graded(0.8f);
  heap.Turned(0, 45, 0).Lathe(4, {{19, 0}, {13, 3.5f}, {0, 5}});
  for (const Vec3& place : {Vec3(-6, 2, 7), Vec3(7, 2, 4), Vec3(0, 4, -4)}) {
    Brush coin = heap.At(place).Turned(72, place.x * 5, 0);
    coin.With(kGold).Prism(8, 7.5f, 2.5f);
    coin.At(0, 2.6f, 0).With(kLamp).Disc(8, 5);
  }
  Coins(b.At(27, 0, 18), level + 1);
}

void Beacon(Brush site, int level) {
  Brush b = site.Scaled({1.05f, 1, 1.05f});
  b.With(kStone).Graded(0.7f).Rough(2).Frustum(7, 28, 21, 8);
  const float band = 7 + 1.5f * level;
  // Each band starts at the radius where the one below ended (19 to 17, 17 to 15 and so on), so
  // the tower tapers without a step. The first starts at 6, inside the stone foot, which is 8
  // high.
  for (int i = 0; i < 4; ++i)
    b.At(0, 6 + i * band, 0)
        .With(i % 2 ? kIvory : kSideLight)
        .Topless()
        .Frustum(8, 19 - 2 * i, 17 - 2 * i, band);
  Door(b.At(0, 7, 17.8f).Turned(-8, 0, 0), 9, 12);
  Brush gallery = b.At(0, 6 + 4 * band, 0);
  gallery.With(kTrim).Frustum(8, 12, 17, 5);
  gallery.At(0, 5, 0).With(kLamp).Topless().Prism(6, 10.5f, 17);
  Tiles(gallery.At(0, 22, 0)).Cone(8, 12.5f, 13);
  Sheet(gallery.At(0, 14, 0).Turned(-30, 0, 0).Mirrored(), kLamp, {{12, 2}, {33, 9}, {33, -7}, {12, -2}});
}

void Vault(Brush b, int level) {
  Brush safe = b.At(0, 0, -7).Turned(-8, 0, 0);
  Tiles(safe).BevelledBox({50, 46, 36}, 5);
  // After this turn the door's own up points out of the safe's front, so heights below are
  // distances towards the viewer and the parts stack outward.
  Brush door = safe.At(0, 22, 18).Turned(90, 0, 0);
  door.With(kTrim).Prism(10, 19.5f, 2);
  door.With(kSteel).Prism(10, 16, 4);
  door.At(0, 4, 0).Around(3).With(kIron).Box({24, 3, 3});
  door.At(0, 4, 0).With(kGold).Prism(6, 5.5f, 5);
  safe.At(-7.f * (level - 1), 46, 0)
      .Repeated(level, {14, 0, 0})
      .With(kGold)
      .Graded(0.7f)
      .TaperedBox({12, 7, 22}, {8, 18});
  Coins(b.At(-25, 0, 21), level + 1);
  Coins(b.At(24, 0, 22), level);
}

// A shape and the colour of the ground on its plinth. `build` gets its Brush by value, already
// standing on the plinth, and is free to move it.
struct Design {
  void (*build)(Brush, int level);
  Color yard;
};

// Every building stands on a plinth whose rim shows its level. A tall one is drawn lower and a little
// narrower by `fit`, which is 1 for one that needs none.
SharedMesh Build(const Design& design, int level, float fit) {
  // The building stands a little to the front of its plinth, where the camera lets it rise the highest.
  constexpr float kPlinthHeight = 4, kForward = 7;
  const float size = 0.84f + 0.06f * level;
  // `fit` acts in full on the height and as its 0.4th power on the width: 0.7 gives a height of
  // 0.7 and a width of about 0.87. The level's size, 0.9, 0.96 or 1.02, applies to all three axes.
  Brush model = NewModel().Scaled(Vec3(std::pow(fit, 0.4f), fit, std::pow(fit, 0.4f)) * size);
  model.With(kTrim).Graded(0.7f).Frustum(8, 44, 42, kPlinthHeight);
  model.At(0, kPlinthHeight + 0.3f, 0).With(design.yard).Disc(8, 37);
  design.build(model.At(0, kPlinthHeight + 0.3f, kForward), level);
  return model.Build();
}

// Whether the match camera sees all of the mesh within its cell, on any cell that has another behind it.
// The farthest of these rows is the worst: the camera looks at it the flattest, so that a height there
// reaches the furthest back.
bool StaysOnItsCell(const Mesh& mesh) {
  constexpr Vec3 kEye{0, CameraMM::kCardY, CameraMM::kZ};
  // Up to the rim of the tile behind, short of what stands on it.
  constexpr float kFarRow = 2, kHalfCell = 0.56f;
  // The same pose that AddBuildingModel gives a look. The two have to change together, or the test
  // would judge a building turned another way.
  const Quat onBoard = Euler(-90, 0, 0) * Euler(0, kBuildingTurnDegrees, 0);
  for (const Vec3& local : mesh.Positions()) {
    for (int column = -2; column <= 2; ++column) {
      const Vec3 cell(static_cast<float>(column), kFarRow, 0);
      const Vec3 point = cell + onBoard * local;
      // Follows the line from the eye through the point down to the board, z = 0. A point on the
      // board stays where it is; with the eye at z = -10, a point at z = -1 would land 10 / 9 as
      // far from the eye. Points must lie nearer the board than the eye.
      const Vec3 seen = kEye + (point - kEye) * (kEye.z / (kEye.z - point.z));
      // One vertex over the far edge or either side is enough to fail; the near edge is not
      // tested.
      if (seen.y > cell.y + kHalfCell || std::abs(seen.x - cell.x) > kHalfCell) return false;
    }
  }
  return true;
}

// The largest fit at which the highest level stays on its cell; the lower levels take the same, so that
// a building still grows with its level.
float FitOf(const Design& design) {
  if (StaysOnItsCell(*Build(design, kLevelLooks, 1))) return 1;
  // Halving keeps the limit between a low that passes and a high that does not; 0.3 itself is
  // taken as passing. Ten steps narrow the range of 0.7 to under 0.001, and each builds a whole
  // mesh, which is why ShapeOf keeps the result.
  float low = 0.3f, high = 1;
  for (int step = 0; step < 10; ++step) {
    const float middle = (low + high) / 2;
    (StaysOnItsCell(*Build(design, kLevelLooks, middle)) ? low : high) = middle;
  }
  return low;
}

}  // namespace

SharedMesh ShapeOf(TypeBuild type, int level) {
  using enum TypeBuild;
  static const std::map<TypeBuild, Design> designs{
      {Human_Castle, {Castle, kPaving}},      {Human_Tower, {Tower, kPaving}},
      {Human_Barrack, {Barracks, kPaving}},   {Human_Blacksmith, {Blacksmith, kPaving}},
      {Elf_Base_Treant, {Treant, kTurf}},     {Elf_Tower_Orchard, {Orchard, kTurf}},
      {Elf_Build_Forest, {Forest, kTurf}},    {Elf_Build_Mycelium, {Mycelium, kTurf}},
      {Orc_Base_Pagoda, {Pagoda, kAsh}},      {Orc_Tower_Mangler, {Mangler, kAsh}},
      {Orc_Build_Cemetery, {Cemetery, kAsh}}, {Orc_Tower_DemonsAltar, {DemonsAltar, kAsh}},
      {Greed_Base_Palace, {Palace, kSand}},   {Greed_Tower_Dispenser, {Dispenser, kSand}},
      {Greed_Build_Beacon, {Beacon, kSand}},  {Greed_Build_Vault, {Vault, kSand}}};
  // Kept only while something shows it, so that a run holds the looks of the buildings on its board and
  // not of every building it has ever seen. How far each design must be lowered to fit its cell is small,
  // and kept for good.
  static std::map<TypeBuild, std::array<std::weak_ptr<const Mesh>, kLevelLooks>> shown;
  static std::map<TypeBuild, float> fits;
  std::weak_ptr<const Mesh>& cached = At(shown[type], level - 1);
  // The lock yields a mesh that cannot go away between the test and the return.
  SharedMesh mesh = cached.lock();
  if (mesh) return mesh;
  const Design& design = Lookup(designs, type);
  auto fit = fits.find(type);
  if (fit == fits.end()) fit = fits.emplace(type, FitOf(design)).first;
  // The strong pointer takes the mesh first and the weak one only watches it; held by `cached`
  // alone, the mesh would be gone before the return.
  cached = mesh = Build(design, level, fit->second);
  return mesh;
}

}  // namespace game

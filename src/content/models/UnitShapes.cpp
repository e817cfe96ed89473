/*
 * Models the units, each from three meshes: body, arm and leg. A Figure holds a brush for each
 * mesh and further brushes placed on them, so what is drawn at the head, hat or off hand lands in
 * the body's mesh, and what is drawn at the hand lands in the arm's and swings with it. Each unit
 * function dresses a Figure and calls Finish last, which builds the meshes and scales the hinges.
 * ShapeOf keeps the results and hands out references.
 */
#include "content/models/UnitShapes.h"

#include <map>

#include "content/models/Workshop.h"

namespace game {
namespace {

using namespace workshop;

constexpr Color kOrcSkin = Color::Hex(0x86C440);
constexpr Color kBlond = Color::Hex(0xFFE27A);

// A unit in the making. The head leans back, so that the camera above sees a face and not only a hat.
struct Figure {
  // Members are initialised in the order they are declared, and the brushes below derive from
  // these, so body and arm must stay ahead of them.
  MeshBuilder body = NewModel(), arm = NewModel(), leg = NewModel();
  MeshBuilder head = body.At(0, 23, 1).Turned(-22, 0, 0);
  MeshBuilder hat = head.At(0, 13, 0);
  MeshBuilder hand = arm.At(4, -4, 6);
  MeshBuilder offHand = body.At(-13, 16, 6);
  // In hundredths, like the drawing. The arm's and leg's meshes have their origin at these hinges,
  // so moving a hinge means redrawing how far the part reaches.
  Vec3 shoulder{10, 21, 0}, hip{5, 10, 0};

  void Torso(const Paint& cloth, float girth = 10, const Paint& boots = kInk) const {
    body.At(0, 7, 0).With(cloth).Graded(0.75f).Frustum(5, girth + 1, girth - 1, 17);
    // Starts 10 below a hip that is 10 high, so the sole rests on the ground. The top reaches hip
    // height, 3 above the torso's lower edge at 7, which hides the joint.
    leg.At(0, -10, 1).With(boots).Topless().TaperedBox({7, 10, 10}, {5, 5});
  }
  void Head(const Paint& skin, const Paint& eyes = kInk) const {
    head.With(skin).Topless().TaperedBox({18, 13, 15}, {15, 15});
    // The face is 15 deep, so its front lies at 7.5 and the eyes float 0.2 before it. Closer in,
    // they would flicker against the skin.
    Eyes(7.7f, eyes);
  }
  void Eyes(float depth, const Paint& paint) const {
    Patch(head.Mirrored().At(4, 7, depth), paint, {3, 4.5f});
  }
  // Begins behind the hinge, inside the torso, so the shoulder stays closed while the arm swings.
  void Arm(const Paint& sleeve) const { arm.With(sleeve).Rod({-3, 1, -3}, {4, -4, 7}, 3, 3.6f, 3); }

  // Part of the body's mesh, so it holds still when the other arm moves.
  void FreeArm(const Paint& sleeve) const { body.With(sleeve).Rod({-7, 22, -1}, {-15, 13, 4}, 3, 3.6f, 3); }

  UnitShape Finish(float size, Manner manner = Manner::Swings) const {
    // The brushes already draw in hundredths, but the hinges are bare numbers and need the factor
    // here: a shoulder at 21 becomes 0.21 cells. The size is passed on unapplied.
    return {body.Build(), arm.Build(), leg.Build(), shoulder * kMeasure, hip * kMeasure, size, manner};
  }
};

void Blade(Brush grip, float length, float width) {
  grip.At(0, 3, 0)
      .Scaled({1, 1, 0.45f})
      .Turned(0, 45, 0)
      .With(kWhite)
      .Graded(0.75f)
      .Lathe(4, {{width * 0.7f, 0}, {width, length * 0.75f}, {0, length}});
}

void Sword(Brush hand, float length, float width) {
  Brush grip = hand.Turned(2, 0, -14);
  Blade(grip, length, width);
  // The guard spans heights 1 to 4 and so covers the blade's root at 3.
  grip.At(0, 1, 0).With(kTrim).Box({width * 3.2f, 3, 4});
}

void Bow(Brush hand, float reach, const Paint& wood) {
  Brush bow = hand.At(0, 5, 2).Turned(-25, 0, 0).Turned(0, 60, 0);
  // A negative end mirrors the limb downward. For a reach of 19 the inner rod stops at 11.4 and
  // the tip starts at 10.45, so they overlap at the bend.
  for (const float end : {reach, -reach}) {
    bow.With(wood).Topless().Rod({0, 0, 5}, {0, end * 0.6f, 3}, 2.8f, 2.4f, 3);
    bow.With(wood).Rod({0, end * 0.55f, 3.4f}, {0, end, -5}, 2.6f, 0, 3);
  }
  Sheet(bow.At(0, 0, -4.5f).Turned(0, 90, 0), kIvory, {{-0.7f, -reach}, {0, reach}, {0.7f, -reach}});
}

void Ears(Brush head, const Paint& skin, const Vec3& tip) {
  head.Mirrored().With(skin).Rod({7, 7, 1}, tip, 4, 0, 3);
}

void Horns(Brush head, const Paint& paint, float reach) {
  // For a reach of 13 the bend lies at {15.8, 16.6, 1} and the tip at height 29.6. The outer rod
  // starts a little short of the bend to close the joint.
  const Vec3 bend{8 + reach * 0.6f, 14 + reach * 0.2f, 1};
  head.Mirrored().With(paint).Topless().Rod({5, 11, 1}, bend, 4, 3.2f, 3);
  head.Mirrored().With(paint).Rod(bend - Vec3(1, 1.5f, 0), bend + Vec3(0, reach, 2), 3.6f, 0, 3);
}

void Wings(Brush body, const Paint& paint, float span) {
  // The outline is drawn for a span of 20 and its far corner is at 23, so a span of 27 scales by
  // 1.35 and reaches about 31.
  Sheet(body.At(0, 18, -7).Mirrored().Turned(-35, 0, 0).Scaled(span / 20), paint,
        {{2, 0}, {13, 17}, {23, 2}, {16, 5}, {14, -3}, {9, 2}});
}

UnitShape Soldier() {
  const Figure f;
  f.Torso(kSide);
  f.Head(kSkin);
  f.hat.With(kSide).Graded(0.85f).Lathe(6, {{13, -1}, {10, 7}, {0, 12}});
  f.hat.At(0, -2, 0).With(kTrim).Topless().Frustum(6, 14, 12.4f, 3);
  Brush shield = f.offHand.At(1, 0, 3).Turned(65, -25, 0);
  shield.With(kSide).Disc(6, 11);
  shield.At(0, 0.2f, 0).With(kTrim).Cone(6, 4.5f, 4);
  f.Arm(kSkin);
  Sword(f.hand, 25, 3.6f);
  return f.Finish(1);
}

UnitShape Knight() {
  const Figure f;
  f.Torso(kSide, 12, kIron);
  f.head.With(kSteel).Graded(0.8f).Lathe(6, {{11, 0}, {11.5f, 14}, {0, 20}});
  // The helmet takes the place of Head. A flat side of its six-sided ring of 11.5 lies about 9.96
  // from the axis, so 10.2 puts the slits just in front.
  Patch(f.head.At(0, 9.5f, 10.2f), kInk, {11, 3.2f});
  Patch(f.head.At(0, 5, 10.2f), kInk, {3, 7});
  f.hat.Turned(0, 90, 0).With(kSideLight).Extrude({{-6, 3}, {-8, 13}, {1, 17}, {12, 13}, {18, 0}, {8, 1}}, 6);
  f.hat.At(0, -1, 0).With(kTrim).Topless().Frustum(6, 6, 5, 3);
  f.body.Mirrored().At(12, 19, 0).With(kSteel).Cone(4, 8, 7);
  // A tall kite shield in the side's colour, a crest of the level in its middle.
  Brush shield = f.offHand.At(0, -2, 6).Turned(-20, -20, 0).Scaled(1.15f);
  const MeshBuilder::Outline kite{{-9, 11}, {9, 11}, {8, -3}, {0, -13}, {-8, -3}};
  Sheet(shield, kSideLight, kite);
  Sheet(shield.At(0, 2, 0.5f).Scaled(0.4f), kTrim, kite);
  f.Arm(kSteel);
  Sword(f.hand.At(2, 0, 0), 33, 4.6f);
  return f.Finish(1.12f);
}

// A stocky bowman under a broad kettle hat, with a quiver of arrows over his shoulder.
UnitShape Archer() {
  const Figure f;
  f.Torso(kSide, 10, kBark);
  f.Head(kSkin);
  Brush hat = f.hat.At(0, -1, -2).Turned(-16, 0, 0);
  hat.With(kSideDark).Graded(0.8f).Lathe(6, {{15.5f, 0}, {14, 2.5f}, {9.5f, 3}});
  hat.At(0, 3, 0).With(kSide).Graded(0.8f).Lathe(6, {{10, 0}, {9, 6}, {0, 8}});
  hat.At(0, 2.5f, 0).With(kTrim).Topless().Frustum(6, 10.6f, 10, 3);
  Brush quiver = f.body.At(3, 13, -9).Turned(0, 0, -30);
  quiver.With(kBark).Topless().Prism(4, 4, 19);
  // Starting at -2.4 with steps of 2.4 puts the three arrows at -2.4, 0 and 2.4, centred on the
  // quiver.
  Sheet(quiver.At(-2.4f, 18, 0).Repeated(3, {2.4f, 0, 0}), kIvory, {{-1.8f, 0}, {0, 8}, {1.8f, 0}});
  f.Arm(kSkin);
  f.FreeArm(kSkin);
  Bow(f.hand.At(2, 0, 0), 19, kWood);
  return f.Finish(0.95f, Manner::Shoots);
}

// Neck and head held high, a mane down the neck, a long tail and a saddle cloth over the back.
UnitShape Horse() {
  constexpr Color kCoat = Color::Hex(0xC77E3E), kHair = Color::Hex(0x4A2A18);
  // Not const like the others, because the horse moves both hinges: the neck takes the arm's
  // place, and the hips go to the front and back of the trunk.
  Figure f;
  f.shoulder = {0, 22, 9};
  f.hip = {0, 15, 10};
  f.body.At(0, 14, -1).With(kCoat).Graded(0.8f).TaperedBox({12, 10, 27}, {10, 24});
  f.body.At(0, 16, -2).With(kSide).Graded(0.8f).TaperedBox({14.5f, 9.5f, 21}, {12.5f, 20});
  f.body.At(0, 17, 8.2f).With(kTrim).Box({15.5f, 6, 2});
  // A hem round the cloth, where the level shows along both flanks.
  Patch(f.body.Mirrored().At(7.4f, 13.4f, -2).Turned(0, 90, 0), kTrim, {20, 3.8f});
  f.body.With(kHair).Rod({0, 20, -13}, {0, 8, -18}, 3.6f, 1.4f, 3);
  // Mirrored draws two legs into one mesh, so the pair swings together. They start 15 below a hip
  // at 15, on the ground.
  f.leg.Mirrored().At(3.6f, -15, 0).With(kCoat).Graded(0.4f).Topless().Prism(3, 2.8f, 16);
  Brush neck = f.arm.Turned(24, 0, 0);
  neck.With(kCoat).Topless().TaperedBox({8, 18, 11}, {6, 7});
  neck.At(0, 1, -5.5f).Turned(-4, 0, 0).With(kHair).TaperedBox({4.5f, 19, 5}, {4, 5});
  // Turned so that the head's own up points forward: with the neck's lean of 24 it is 122 from
  // upright, or 32 below level.
  Brush head = neck.At(0, 16, 1.5f).Turned(98, 0, 0);
  head.With(kCoat).Topless().TaperedBox({8.5f, 12, 10}, {6.5f, 7.5f});
  head.At(0, 11, 0).With(kInk).TaperedBox({6.5f, 3, 7.5f}, {5, 6});
  Patch(head.Mirrored().At(4.3f, 6, -1.5f).Turned(0, 90, 0), kInk, {3, 3});
  neck.Mirrored().With(kCoat).Rod({2.5f, 17, -2}, {3, 22, -3.5f}, 2.2f, 0, 3);
  return f.Finish(1.4f, Manner::Gallops);
}

// A slender bowman in a banded cap: long ears, fair hair down the back, a mantle, a cloak and a tall bow.
UnitShape Elf() {
  const Figure f;
  f.Torso(kSide, 8, kPine);
  f.Head(kSkin);
  Ears(f.head, kSkin, {25, 16, -3});
  f.hat.With(kSide).Graded(0.85f).Lathe(6, {{12, -1}, {9, 5}, {0, 7}});
  f.hat.At(0, -2.5f, 0).With(kBlond).Topless().Frustum(6, 13.4f, 11.6f, 4);
  f.hat.At(0, 1.2f, 0).With(kTrim).Topless().Frustum(5, 12.2f, 10.8f, 2.5f);
  f.hat.With(kBlond).Rod({0, -1, -8}, {0, -20, -17}, 6, 1, 3);
  f.body.At(0, 18, 0).With(kSideLight).Topless().Frustum(6, 11, 7.5f, 6);
  Brush cloak = f.body.At(0, 23, -7).Turned(14, 0, 0);
  Sheet(cloak, kSide, {{-9, 0}, {9, 0}, {16, -25}, {-16, -25}});
  // Lies 0.4 behind the cloak, so the hem shows from the back. Its upper corners at 14 follow the
  // cloak's slanted edge, which is 14.04 wide at that height.
  Sheet(cloak.At(0, 0, -0.4f), kTrim, {{-14, -18}, {14, -18}, {16, -25}, {-16, -25}});
  f.Arm(kSkin);
  f.FreeArm(kSkin);
  Bow(f.hand.At(4, 3, 0), 30, kGold);
  return f.Finish(1.02f, Manner::Shoots);
}

UnitShape Bomber() {
  const Figure f;
  f.Torso(kSide);
  f.Head(kOrcSkin);
  Ears(f.head, kOrcSkin, {20, 10, -2});
  f.hat.With(kSide).Lathe(6, {{12.5f, -1}, {9, 5}, {0, 7}});
  f.hat.At(0, -2, 0).With(kTrim).Topless().Frustum(6, 13.4f, 12, 3);
  f.Arm(kOrcSkin);
  f.FreeArm(kOrcSkin);
  Brush bomb = f.hand.At(2, 9, 6).Scaled(1.3f);
  bomb.With(Color::Hex(0x34364A)).Graded(0.5f).Sphere(12, 6, 4);
  // The fuse starts at 10, inside the ball's radius of 12, so no gap shows where it enters.
  bomb.With(kIvory).Topless().Rod({0, 10, 0}, {1, 17, 0}, 3.4f, 1.6f, 3);
  bomb.At(1, 16, 0).With(kLamp).Lathe(3, {{0, 0}, {5, 3}, {0, 10}});
  return f.Finish(0.95f);
}

UnitShape Imp() {
  const Figure f;
  f.Torso(kSide, 7.5f, kSideDark);
  f.head.With(kSideLight).Graded(0.8f).Lathe(6, {{8, 0}, {12, 8}, {9, 16}});
  Patch(f.head.Mirrored().At(3.4f, 9, 10.6f).Turned(0, 0, 20), kLamp, {5, 4});
  Ears(f.head.At(0, 5, 1), kTrim, {14, 24, 2});
  Wings(f.body, Color::Hex(0x4F3566), 27);
  f.body.With(kSideDark).Rod({0, 10, -5}, {-5, 15, -24}, 3, 0, 3);
  f.Arm(kSide);
  f.FreeArm(kSide);
  Brush fork = f.hand.At(2, 0, 0).Turned(-12, 0, -14);
  fork.At(0, -8, 0).With(kBark).Topless().Prism(3, 1.8f, 24);
  Sheet(fork.At(0, 15, 0), kSteel, {{-5, 0}, {-7, 12}, {-2.5f, 4}, {0, 15}, {2.5f, 4}, {7, 12}, {5, 0}});
  return f.Finish(0.8f);
}

UnitShape Demon() {
  const Figure f;
  f.body.At(0, 8, 0).With(kSide).Graded(0.6f).Frustum(5, 8, 15, 17);
  f.leg.At(0, -10, 1).With(kInk).Topless().TaperedBox({8, 10, 10}, {6, 6});
  f.head.With(kSide).Graded(0.8f).Box({16, 14, 16});
  Patch(f.head.Mirrored().At(4, 9, 8.2f).Turned(0, 0, 22), kLamp, {5.5f, 3});
  Patch(f.head.At(0, 3.5f, 8.2f), kIvory, {9, 2.5f});
  // Its horns wear its level's colour, where the level shows best.
  Horns(f.head, kTrim, 13);
  // The body widens from 8 to 15 over 17, which makes 10.06 and 11.29 at the belt's two edges. The
  // belt's 10.4 and 11.5 stay just outside; a change to the body must be matched here.
  f.body.At(0, 13, 0).With(kTrim).Topless().Frustum(5, 10.4f, 11.5f, 3);
  Wings(f.body.At(0, 4, -2), Color::Hex(0x4F3566), 25);
  f.Arm(kSide);
  f.body.With(kSide).Rod({-10, 22, 0}, {-19, 11, 6}, 4, 5, 3);
  Brush club = f.hand.At(1, 0, 2).Turned(5, 0, -10);
  club.With(kTrim).Frustum(4, 2, 4, 13);
  club.At(0, 11, 0).With(kFire).Lathe(4, {{3, 0}, {6.5f, 6}, {0, 21}});
  return f.Finish(1.2f);
}

UnitShape Thief() {
  const Figure f;
  f.Torso(kIron, 8.5f);
  f.body.At(0, 10, 0).With(kTrim).Topless().Frustum(5, 8.4f, 8.1f, 3);
  f.head.At(0, 0, -1).With(kSide).Graded(0.75f).Lathe(6, {{11, -1}, {12, 13}, {5, 20}});
  f.hat.With(kSide).Rod({0, 1, -2}, {0, 8, -19}, 6, 0, 4);
  // Face, mask and eyes are stacked 0.3 apart, at 9.6, 9.9 and 10.2. In another order the mask
  // would cover the eyes or vanish behind the skin.
  Patch(f.head.At(0, 6, 9.6f), kSkin, {11, 11});
  Patch(f.head.At(0, 7.5f, 9.9f), kInk, {12, 5.5f});
  Patch(f.head.Mirrored().At(3, 7.5f, 10.2f), kWhite, {2.8f, 2.4f});
  Brush sack = f.body.At(-12, 20, -8);
  sack.With(kWood).Graded(0.7f).Sphere(10.5f, 5, 3);
  sack.At(0, 8, 0).With(kTrim).Frustum(3, 2, 6, 6);
  f.Arm(kSide);
  Sword(f.hand.Turned(10, 0, -20), 17, 3.4f);
  return f.Finish(0.92f);
}

UnitShape Mercenary() {
  const Figure f;
  f.Torso(kSide, 12, kBark);
  f.Head(kSkin);
  f.head.At(0, 0, 8)
      .With(Color::Hex(0xB5531F))
      .Extrude({{-9.5f, 4}, {9.5f, 4}, {6, -6}, {0, -10}, {-6, -6}}, 4);
  f.hat.With(kSide).Lathe(6, {{12.5f, -1}, {9, 6}, {0, 9}});
  f.hat.At(0, -2, 0).With(kTrim).Topless().Frustum(6, 13.4f, 12, 3);
  Horns(f.head.At(0, 4, 0), kIvory, 9);
  f.Arm(kSkin);
  f.FreeArm(kSkin);
  Brush axe = f.hand.At(3, 0, 2).Turned(-14, -20, -16);
  axe.At(0, -7, 0).With(kTrim).Topless().Prism(3, 2.2f, 36);
  // The outline is half an axe head and starts at x 0, so its mirror image joins it at the shaft
  // as a double blade.
  Sheet(axe.At(0, 23, 2).Mirrored(), kWhite, {{0, 2}, {8, 9}, {12, 0}, {8, -9}, {0, -2}});
  return f.Finish(1.04f);
}

}  // namespace

const UnitShape& ShapeOf(TypeUnit type) {
  using enum TypeUnit;
  // The first call builds all ten shapes, whichever is asked for. Later calls just look up, and
  // the references stay good because the map is never changed.
  static const std::map<TypeUnit, UnitShape> shapes{
      {Human_Soldier, Soldier()},  {Human_Knight, Knight()},
      {Human_Archer, Archer()},    {Elf_Unit_Horse, Horse()},
      {Elf_Unit_Elf, Elf()},       {Orc_Unit_Bomber, Bomber()},
      {Orc_Unit_Imp, Imp()},       {Orc_Unit_Demon, Demon()},
      {Greed_Unit_Thief, Thief()}, {Greed_Unit_Mercenary, Mercenary()}};
  return Lookup(shapes, type);
}

}  // namespace game

/*
 * Draws each prop into the mesh behind the brush it is handed, so the functions return nothing.
 * Calls such as At, Scaled and With give a further brush with another frame or paint, and shapes
 * such as Lathe and Rod add geometry through it. Rough surfaces are set up by Lump. The dice
 * advance with each draw, so adding or reordering a draw changes what comes after it.
 */
#include "content/models/Scenery.h"

namespace game::scenery {
namespace {

using namespace workshop;

Color Between(std::uint32_t one, std::uint32_t other, Random& dice) {
  return Lerp(Color::Hex(one), Color::Hex(other), dice.Float());
}

// Draws no shape itself, the caller adds that. A colour mixed by Between is an argument, so its
// draw comes before the seed's.
MeshBuilder Lump(Brush at, const Color& color, float roughness, Random& dice) {
  return at.With(color).Graded(0.65f).Rough(roughness, dice.Int(0, 99));
}

// A blade leans out from 2 to 8 and ends in a point 9 high, below the ground depth of 11, so a
// sliding tile clears it.
void Blades(Brush at, const Color& color) { at.Around(3).With(color).Rod({0, 0, 2}, {0, 9, 8}, 3, 0, 3); }

}  // namespace

void Oak(Brush at, Random& dice) {
  Broadleaf(at.Scaled(2.1f), Between(0x45B245, 0x9BD93F, dice), dice.Int(0, 99));
}

// A conifer is 60 tall, so this one stands 138 in the models' measure.
void Fir(Brush at, Random& dice) { Conifer(at.Scaled(2.3f), Between(0x1C8A63, 0x3DB259, dice)); }

void Bush(Brush at, Random& dice) {
  Brush leaves = Lump(at, Between(0x3BA648, 0x6CC845, dice), 2.5f, dice);
  leaves.Dome(27);
  leaves.At(22, 0, -10).Dome(18, 5);
}

void Boulder(Brush at, Random& dice) {
  Brush rock = Lump(at, Between(0xA9AFBC, 0xCBCAC8, dice), 4, dice);
  rock.Lathe(5, {{28, 0}, {26, 20}, {13, 34}});
  rock.At(26, 0, -14).Frustum(5, 15, 9, 15);
}

void GiantToadstool(Brush at, Random& dice) { Toadstool(at.Scaled(1.6f), Between(0xB06BF2, 0xFF8AC4, dice)); }

void Crag(Brush at, Random& dice) {
  Brush rock = Lump(at, Between(0x6A6080, 0x9C8494, dice), 4, dice);
  rock.Lathe(5, {{34, 0}, {24, 55}, {5, dice.Float(85, 135)}});
  rock.At(28, 0, -12).Frustum(5, 20, 5, 52);
  rock.At(-24, 0, -16).Frustum(4, 17, 4, 34);
}

// Takes the dice only to fit Prop. The upper rod starts at height 52 while the trunk ends at 55,
// which keeps the bend closed.
void DeadTree(Brush at, Random&) {
  at.With(Color::Hex(0x35283A))
      .Rod(kZero, {5, 55, 0}, 11, 6)
      .Rod({5, 52, 0}, {-6, 108, 4}, 6, 0)
      .Rod({3, 38, 0}, {38, 78, 6}, 5, 0)
      .Rod({4, 50, 0}, {-34, 80, -10}, 5, 0);
}

void Vent(Brush at, Random& dice) {
  Lump(at, Color::Hex(0x5E4B5A), 1.5f, dice).Frustum(7, 40, 20, 32);
  at.At(0, 34, 0).With(kFire).Disc(7, 16);
  Flame(at.At(0, 33, 0), 22);
}

void Palm(Brush at, Random& dice) {
  const Vec3 top{16, 95, 0};
  at.With(kWood).Graded(0.75f).Rod(kZero, {4, 50, 0}, 9, 7, 5).Rod({4, 48, 0}, top, 7, 5, 5);
  // Around follows At, so the seven fronds turn about the trunk's top and not about the prop's
  // foot.
  at.At(top)
      .Around(7)
      .With(Between(0x2FA84F, 0x6BC93F, dice))
      .Face({{0, 0, 0}, {-12, 8, 26}, {0, 14, 28}, {12, 8, 26}})
      .Face({{-12, 8, 26}, {0, -10, 56}, {0, 14, 28}})
      .Face({{0, 14, 28}, {0, -10, 56}, {12, 8, 26}});
}

void Cactus(Brush at, Random& dice) {
  Brush flesh = at.With(Between(0x3FA866, 0x62BD5E, dice)).Graded(0.75f);
  flesh.Lathe(6, {{10, 0}, {11, 58}, {0, 68}});
  flesh.Rod({0, 24, 0}, {24, 28, 0}, 6, 6).Rod({22, 24, 0}, {24, 52, 0}, 7, 5, 5);
  flesh.Rod({0, 16, 0}, {-22, 20, 0}, 6, 6).Rod({-20, 16, 0}, {-22, 40, 0}, 7, 5, 5);
}

void Mesa(Brush at, Random& dice) {
  Lump(at, Between(0xD98548, 0xE59A55, dice), 3, dice).Frustum(6, 42, 34, 30);
  // Starts at 28, sunk 2 into the lower step's 30, so no gap shows. The whole mesa is between 43
  // and 73 high.
  Lump(at.At(4, 28, 0), Between(0xE8A660, 0xF2BC78, dice), 3, dice).Frustum(6, 30, 24, dice.Float(15, 45));
}

void Hoard(Brush at, Random& dice) {
  Lump(at, kGold, 2, dice).Lathe(7, {{32, 0}, {18, 17}, {0, 27}});
  Coins(at.At(28, 0, -16).Scaled(1.5f), 3);
  at.At(-8, 25, -8).With(Color::Hex(0x2FE0C8)).Sphere(10, 4, 2);
}

void Tuft(Brush at, Random& dice) { Blades(at, Between(0x4FA83C, 0xA5DE5C, dice)); }

void DryTuft(Brush at, Random& dice) { Blades(at, Between(0xA8A444, 0xC99A4A, dice)); }

void Flower(Brush at, Random& dice) {
  constexpr std::array kPetals{kWhite, Color::Hex(0xFFE14D), Color::Hex(0xFFA6CE)};
  at.At(0, 5, 0).With(kPetals[dice.Int(0, 3)]).Disc(5, 5.5f);
  at.At(0, 6, 0).With(Color::Hex(0xFF9F1C)).Disc(4, 2.2f);
}

void Glowcap(Brush at, Random& dice) {
  at.At(0, 3, 0).With(Paint::Glow(Between(0x7DF5D9, 0xD5A6FF, dice))).Cone(5, 5, 4);
}

void Pebble(Brush at, Random& dice) {
  Lump(at, Between(0x94847F, 0xBBA995, dice), 1, dice).Frustum(4, 7, 4, 5);
}

void Ember(Brush at, Random& dice) {
  // Stretches x alone: the crack's 48 become 28.8 to 57.6.
  Brush crack = at.At(0, 2.5f, 0).Scaled({dice.Float(0.6f, 1.2f), 1, 1}).With(kFire);
  crack.Face({{-24, 0, 0}, {-8, 0, 8}, {5, 0, 1}, {24, 0, 7}, {5, 0, -5}, {-8, 0, 3}});
}

void Bone(Brush at, Random&) {
  at.With(kIvory).Box({16, 4, 3});
  // The knobs reach from 7 to 11 and so overlap the shaft, which ends at 8.
  at.Mirrored().At(9, 0, 0).With(kIvory).Box({4, 5, 7});
}

void Banner(Brush at, const Color& cloth) {
  at.With(kStone).Graded(0.7f).Frustum(6, 15, 11, 14);
  at.With(kBark).Prism(4, 4, 118);
  at.At(0, 116, 0).With(kGold).Lathe(4, {{3, 0}, {7, 6}, {0, 20}});
  Brush bar = at.At(0, 108, -5).Turned(10, 0, 0);
  bar.With(kGold).CenteredBox({50, 5, 5});
  Sheet(bar, cloth.Shaded(1.15f), {{-21, 0}, {21, 0}, {21, -70}, {0, -56}, {-21, -70}});
  Sheet(bar.At(0, -28, -1), kIvory, {{0, 13}, {10, 0}, {0, -13}, {-10, 0}});
}

}  // namespace game::scenery

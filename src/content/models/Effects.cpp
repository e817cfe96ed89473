/*
 * Gives a node the look of one pool kind by adding children to it. Bursts go through Emit, which
 * puts a particle emitter above the node; projectiles, roots and spores go through AddSolid, which
 * hangs up a mesh that is built once and then shared. AddEffectLook chooses by kind. Looks with
 * several layers call Emit once for each and stack them by `order`.
 */
#include "content/models/Effects.h"

#include "content/models/Materials.h"
#include "content/models/Workshop.h"
#include "engine/render/ParticleEmitter.h"

namespace game {
namespace {

using namespace workshop;

constexpr Color kSpark = Color::Hex(0xFFE14D), kBlaze = Color::Hex(0xFF7A1F), kSmoke = Color::Hex(0x5A5266);
constexpr Color kVenom = Color::Hex(0xB6FF4D);
constexpr float kChestHeight = 22;

// The pool takes a burst back by the unscaled clock, so it must play by that one too.
void Emit(Node& node, float height, ParticleEffect effect) {
  effect.timeBase = TimeBase::Unscaled;
  // The node's way up is -z, so the height is negated; +y is up only inside the upright child.
  AddUpright(node, "Particles").SetLocalPosition({0, 0, -height}).Add<ParticleEmitter>(std::move(effect));
}

void ShockRing(Node& node, float radius, const Color& color) {
  // endSize is a factor on size, so the start is divided by it and the ring ends 2 * radius wide
  // whatever the growth: radius 1 starts at 0.67 and ends at 2.
  constexpr float kGrowth = 3;
  Emit(node, 0.03f,
       {.burst = 1,
        .life = 0.35f,
        .speed = 0,
        .size = 2 * radius / kGrowth,
        .endSize = kGrowth,
        .color = color,
        .sprite = RingSprite(),
        .liesFlat = true});
}

// Smaller than a figure, so that a melee of many blows still shows the figures' colours.
void Hit(Node& node) {
  Emit(node, 0.3f,
       {.burst = 4,
        .life = {0.18f, 0.3f},
        .spread = {0, 80},
        .speed = {0.8f, 1.6f},
        .size = {0.15f, 0.22f},
        .spin = 200,
        .otherColor = kSpark,
        .sprite = SparkSprite()});
}

void Death(Node& node) {
  Emit(node, 0.15f,
       {.burst = 5,
        .life = {0.3f, 0.5f},
        .radius = 0.06f,
        .spread = {20, 90},
        .speed = {0.6f, 1},
        .drag = 4,
        .size = {0.18f, 0.28f},
        .endSize = 0.3f,
        .sprite = DiscSprite()});
  Emit(node, 0.25f,
       {.burst = 4,
        .life = {0.45f, 0.7f},
        .spread = {10, 45},
        .speed = {1.5f, 2.2f},
        .gravity = {0, -5, 0},
        .size = {0.12f, 0.18f},
        .endSize = 0.25f,
        .spin = 300,
        .color = kSpark,
        .sprite = SparkSprite(),
        .order = 1});
}

void Blast(Node& node) {
  ShockRing(node, 1, kSpark);
  Emit(node, 0.3f,
       {.burst = 6,
        .life = {0.5f, 0.8f},
        .radius = 0.4f,
        .spread = {0, 60},
        .speed = {1.5f, 3},
        .drag = 2.5f,
        .size = {0.7f, 1},
        .endSize = 0.4f,
        .color = kSmoke,
        .sprite = DiscSprite()});
  // The fire lies over the smoke, and the flash of order 2 over both. The smoke lives up to 0.8
  // and the fire up to 0.5, so smoke is what remains at the end.
  Emit(node, 0.3f,
       {.burst = 9,
        .life = {0.3f, 0.5f},
        .radius = 0.3f,
        .spread = {20, 90},
        .speed = {2, 4},
        .drag = 5,
        .size = {0.8f, 1.2f},
        .endSize = 0.2f,
        .color = kSpark,
        .otherColor = kBlaze,
        .endColor = kBlaze,
        .fadeFrom = 0.8f,
        .sprite = DiscSprite(),
        .order = 1});
  Emit(node, 0.4f,
       {.burst = 1, .life = 0.22f, .speed = 0, .size = 2.6f, .sprite = SparkSprite(), .order = 2});
}

void Dust(Node& node) {
  Emit(node, 0.05f,
       {.burst = 14,
        .life = {0.4f, 0.6f},
        .spread = {80, 90},
        .speed = {3, 3.8f},
        .drag = 4.5f,
        .size = {0.2f, 0.32f},
        .endSize = 0.3f,
        .color = kIvory,
        .sprite = DiscSprite()});
}

void Upgrade(Node& node) {
  Dust(node);
  ShockRing(node, 0.8f, kSpark);
  // The longest life here is 0.9, which leaves little room under the one second that AddEffectLook
  // promises for bursts.
  Emit(node, 0.3f,
       {.burst = 16,
        .life = {0.5f, 0.9f},
        .radius = 0.4f,
        .spread = {0, 18},
        .speed = {1.2f, 3},
        .drag = 1.5f,
        .size = {0.2f, 0.38f},
        .spin = 160,
        .color = kSpark,
        .otherColor = kWhite,
        .sprite = SparkSprite(),
        .order = 1});
}

// Shorter than a figure is tall, so that a volley over a crowd reads as arrows and not as spears.
SharedMesh Arrow() {
  // The tip points to -z and the feathers to +z, which becomes the node's +y. From -16 to 17 the
  // model is 33 long, and the scale brings that to about 26.
  Brush arrow = NewModel().At(0, kChestHeight, 0).Scaled(0.8f);
  arrow.With(kBark).Rod({0, 0, 14}, {0, 0, -6}, 1.8f, 1.8f, 3);
  arrow.With(Paint::Glow(kWhite)).Rod({0, 0, -5}, {0, 0, -16}, 4.2f, 0, 3);
  arrow.With(Paint::Glow(kIvory)).Face({{0, 2.2f, 7}, {-4.2f, 2.2f, 17}, {0, 2.2f, 14}, {4.2f, 2.2f, 17}});
  return arrow.Build();
}

SharedMesh SporeShot() {
  Brush shot = NewModel().At(0, 2 * kChestHeight, 0);
  shot.With(Paint::Glow(kVenom)).Sphere(12, 6, 3);
  shot.With(Paint::Glow(kLeaf)).Rod(kZero, {0, 0, 48}, 10, 0);
  return shot.Build();
}

SharedMesh Shell() {
  Brush shell = NewModel().At(0, kChestHeight, 0);
  shell.With(kFire).Sphere(10);
  shell.Around(5).With(kInk).Rod({0, 1, 5}, {0, 6, 17}, 5, 0, 3);
  shell.With(kLamp).Rod({0, 6, 0}, {0, 16, 0}, 6, 0);
  return shell.Build();
}

SharedMesh Roots() {
  Brush roots = NewModel().Around(5);
  // The root starts below the ground, at -4, so that its foot is hidden. The upper rod begins a
  // little under the end of the lower one, at 12 against 13, and slightly thicker, so that no gap
  // opens at the bend.
  roots.With(kWood).Graded(0.6f).Rod({0, -4, 21}, {5, 13, 18}, 7, 5).Rod({5, 12, 18.5f}, {9, 30, 7}, 5.2f, 0);
  roots.With(kLeaf).Rod({4, 10, 19}, {0, 19, 31}, 5.5f, 0, 3);
  return roots.Build();
}

SharedMesh Spore() {
  Brush spore = NewModel();
  Toadstool(spore, kSideLight);
  Patch(spore.Turned(0, 180, 0).Mirrored().At(2, 7, 5), kInk, {2, 4});
  return spore.Build();
}

// The static mesh belongs to one instantiation, so each Shape is built on its first use and kept
// until the program ends. Both sides' spores therefore share a mesh and differ only in material.
template <SharedMesh (*Shape)()>
void AddSolid(Node& node, bool isMy = true) {
  static const SharedMesh mesh = Shape();
  AddUpright(node, "Model").Add<MeshRenderer>(mesh, SideMaterial(isMy, 1));
}

}  // namespace

void AddEffectLook(Node& node, TypePool kind) {
  switch (kind) {
    case TypePool::PX_attak: return Hit(node);
    case TypePool::PX_openCell: return Dust(node);
    case TypePool::FX_StarBoom: return Death(node);
    // The scale goes on a child because the node's own pose belongs to the caller.
    case TypePool::PX_BigBoom: return Blast(node.AddChild("Big").SetLocalScale(Vec3(1.2f)));
    case TypePool::PX_BoomArea: return Blast(node);
    case TypePool::PX_Upgrade: return Upgrade(node);
    case TypePool::arrow1: return AddSolid<Arrow>(node);
    case TypePool::arrow2: return AddSolid<SporeShot>(node);
    case TypePool::arrow3: return AddSolid<Shell>(node);
    case TypePool::Game_Root: return AddSolid<Roots>(node);
    case TypePool::Game_ShporMy:
    case TypePool::Game_ShporEnemy:
      AddShadow(node, 0.2f);
      return AddSolid<Spore>(node, kind == TypePool::Game_ShporMy);
    case TypePool::not_: break;
  }
  // The other cases return, so only `not_` and numbers outside the enum arrive here.
  throw KeyNotFoundError("no look for the pool kind " + KeyText(kind));
}

}  // namespace game

/*
 * No particle is stored: an emission keeps its time, seed, count and pose, and Draw works out
 * every particle afresh from the seed and its age. OnLateFrame drops spent emissions and, while
 * playing, adds the burst and then the steady stream. Each frame repeats the same random draws, so
 * their number and order must not depend on the age, or particles would jump about.
 */
#include "engine/render/ParticleEmitter.h"

#include <fmt/format.h>

#include "engine/render/SceneList.h"
#include "engine/render/Stage.h"

namespace engine {
namespace {

// Particles change their size all the time, so their pictures are kept at two resolutions only.
constexpr float kSmallPicture = 32, kLargePicture = 128;

Sprite WhiteSprite(std::string_view name, std::string_view shapes) {
  return Sprite::FromSvg(
      fmt::format("particles/{}", name),
      fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">{}</svg>)",
          shapes));
}

float Pick(Random& random, ParticleEffect::Range range) { return random.Float(range.from, range.to); }

// Evenly spread over the part of a sphere that lies within an angle of y.
Vec3 PickDirection(Random& random, ParticleEffect::Range degrees) {
  // Equal slices of height cover equal areas of a sphere, so the height is drawn evenly and not
  // the angle.
  const float height = random.Float(std::cos(degrees.from * kDegToRad), std::cos(degrees.to * kDegToRad));
  const float reach = std::sqrt(std::max(0.f, 1 - height * height));
  const float turn = random.Float(0, 2 * kPi);
  return {std::sin(turn) * reach, height, std::cos(turn) * reach};
}

Vec3 PickPosition(Random& random, const ParticleEffect& effect, float age) {
  const Vec3 offset = PickDirection(random, {0, 180});
  // The cube root spreads the births evenly through the ball. Without it they would crowd the
  // middle; with it, half the radius holds an eighth of them.
  const Vec3 birthplace = offset * effect.radius * std::cbrt(random.Float());
  const Vec3 heading = FromToRotation(kUp, effect.direction) * PickDirection(random, effect.spread);
  // Drag slows the speed exponentially, so the distance levels off: with a drag of 2, at half the
  // starting speed. Without drag the formula would divide by 0. Gravity is added separately and is
  // not slowed.
  const float coasted = effect.drag > 0 ? (1 - std::exp(-effect.drag * age)) / effect.drag : age;
  return birthplace + heading * Pick(random, effect.speed) * coasted + effect.gravity * (age * age / 2);
}

Color PickColor(Random& random, const ParticleEffect& effect, float shareOfLife) {
  const Color born = Lerp(effect.color, effect.otherColor.value_or(effect.color), random.Float());
  const Color color = Lerp(born, effect.endColor.value_or(born), shareOfLife);
  // With fadeFrom at 0.5, a particle three quarters through its life has half its alpha left.
  return color.WithAlpha(color.a * (1 - InverseLerp(effect.fadeFrom, 1, shareOfLife)));
}

float PickAngle(Random& random, const ParticleEffect& effect, float age) {
  const float spin = Pick(random, effect.spin);
  // Without spin a particle stays upright instead of getting a random angle.
  return spin == 0 ? 0 : random.Float(0, 360) + spin * age;
}

}  // namespace

const Sprite& GlowSprite() {
  static const Sprite sprite = WhiteSprite("glow", R"svg(
      <defs><radialGradient id="g" gradientUnits="userSpaceOnUse" cx="32" cy="32" r="31">
        <stop offset="0.25" stop-color="#fff"/><stop offset="0.65" stop-color="#fff" stop-opacity="0.35"/>
        <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>
      <circle cx="32" cy="32" r="31" fill="url(#g)"/>)svg");
  return sprite;
}

const Sprite& DiscSprite() {
  static const Sprite sprite = WhiteSprite("disc", R"(<circle cx="32" cy="32" r="30" fill="#fff"/>)");
  return sprite;
}

const Sprite& RingSprite() {
  static const Sprite sprite =
      WhiteSprite("ring", R"(<circle cx="32" cy="32" r="28" fill="none" stroke="#fff" stroke-width="5"/>)");
  return sprite;
}

const Sprite& SparkSprite() {
  static const Sprite sprite =
      WhiteSprite("spark", R"(<path d="M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z" fill="#fff"/>)");
  return sprite;
}

void ParticleEmitter::Play() {
  isEmitting_ = true;
  // Without a start time, the next OnLateFrame begins anew and sends the burst again. Particles
  // already in the air live on.
  startTime_.reset();
  streamed_ = 0;
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (effect.playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  Stop();
  Clear();
}

double ParticleEmitter::Now() const { return TheRuntime().clock().Time(effect.timeBase); }

void ParticleEmitter::OnLateFrame() {
  const double now = Now();
  const float longestLife = std::max(effect.life.from, effect.life.to);
  // The longest possible life decides here, since particles of one emission differ; DrawParticle
  // leaves out those that end sooner.
  std::erase_if(emissions_, [&](const Emission& emission) { return now - emission.time >= longestLife; });
  if (!isEmitting_) return;

  if (!startTime_) {
    startTime_ = now;
    Emit(effect.burst);
  }
  const double elapsed = now - *startTime_;
  const bool isOver = effect.rate <= 0 || (effect.duration > 0 && elapsed >= effect.duration);
  // Counts the total due since the start and emits what is still missing, so no fractions are lost
  // between frames. At a rate of 10, 2 are due after 0.25 s and 3 after 0.31 s, so the second
  // frame emits 1. At the end the duration itself counts, so a late frame adds no extras.
  const auto due = static_cast<long long>((isOver ? effect.duration : elapsed) * effect.rate);
  Emit(static_cast<int>(due - std::exchange(streamed_, due)));
  if (isOver) Stop();
}

void ParticleEmitter::Emit(int count) {
  // The pose is kept as it is now, so particles do not follow the node when it moves on.
  if (count > 0) emissions_.push_back({Now(), TheStage().NextEffectSeed(), count, node().WorldPose()});
}

void ParticleEmitter::Draw(SceneList& list) const {
  if (emissions_.empty()) return;
  list.BeginQuads(node().Position(), effect.blend, effect.order);
  for (const Emission& emission : emissions_) {
    Random seeds(emission.seed);
    for (int i = 0; i < emission.count; ++i) {
      // Each particle has its own generator, so one that ends early does not shift the numbers of
      // the next.
      DrawParticle(list, emission.pose, static_cast<float>(Now() - emission.time), Random(seeds.Next()));
    }
  }
}

void ParticleEmitter::DrawParticle(SceneList& list, const Pose& origin, float age, Random random) const {
  const float life = Pick(random, effect.life);
  if (age >= life) return;
  const Vec3 position =
      origin.position + origin.rotation * (origin.scale * PickPosition(random, effect, age));
  // The absolute value keeps the size positive under a mirrored node.
  const float size =
      Pick(random, effect.size) * Lerp(1.f, effect.endSize, age / life) * std::abs(origin.scale.x);
  const Color color = PickColor(random, effect, age / life);
  const float angle = PickAngle(random, effect, age);

  if (effect.mesh) {
    // The axis is drawn from the particle's own numbers and stays the same for its whole life.
    const Quat tumble = origin.rotation * AngleAxis(angle, PickDirection(random, {0, 180}));
    list.AddMesh(*effect.mesh, {0, effect.mesh->TriangleCount() * 3}, Compose(position, tumble, Vec3(size)),
                 {.color = color});
    return;
  }
  const View& view = list.SeenFrom();
  // A flat picture faces along the effect's direction, turned with the emitter; any other faces
  // the viewer.
  const Quat facing =
      effect.liesFlat ? origin.rotation * FromToRotation(kForward, effect.direction) : view.Rotation();
  // A particle 40 pixels wide takes the large picture, one of exactly 32 the small.
  const float pixels = size * view.PixelsPerUnitAt(position) > kSmallPicture ? kLargePicture : kSmallPicture;
  // Brought forward by its own radius, so that the ground under it does not cut it off.
  const Vec3 shown = effect.liesFlat ? position : MoveTowards(position, view.Eye(), size / 2);
  list.AddQuad({Vec2(-0.5f), Vec2(0.5f)}, Compose(shown, facing * AngleAxis(angle, kForward), Vec3(size)),
               color, list.Pictures().Picture(effect.sprite, Vec2(pixels)));
}

}  // namespace engine

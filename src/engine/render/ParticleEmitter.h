// Sparks, smoke, dust and debris, in one burst or as a stream. A particle's whole life follows from
// its seed and its age, so nothing is simulated: a run that draws nothing only notes when it emitted.
//
//   node.Add<ParticleEmitter>(ParticleEffect{.burst = 12, .speed = {1, 2}, .gravity = {0, -4, 0}});
#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/picture/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shading.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Node.h"

namespace engine {

// White pictures to be tinted: a spot that fades to its rim, a disc, a ring and a four-pointed star.
const Sprite& GlowSprite();
const Sprite& DiscSprite();
const Sprite& RingSprite();
const Sprite& SparkSprite();

// Lengths and directions are in the emitter's own space, as it stood when the particle was born.
struct ParticleEffect {
  // Each particle draws its own value.
  struct Range {
    float from, to;

    constexpr Range(float always) : Range(always, always) {}
    constexpr Range(float from, float to) : from(from), to(to) {}
  };

  int burst = 0;       // particles at once, when it starts playing
  float rate = 0;      // particles a second after that
  float duration = 0;  // of the stream; 0 runs until it is stopped
  Range life = 0.5f;

  float radius = 0;  // of the ball in which they are born
  Vec3 direction = kUp;
  Range spread{0, 180};  // degrees away from the direction; 90 makes a flat ring
  Range speed = 1;
  Vec3 gravity;
  float drag = 0;  // the speed falls to a third in 1 / drag seconds

  Range size = 0.1f;
  float endSize = 0;  // a factor, reached at the end of life
  Range spin = 0;     // degrees a second; those that spin also start at any angle
  Color color = kWhite;
  std::optional<Color> otherColor;  // each particle is born somewhere between the two
  std::optional<Color> endColor;
  float fadeFrom = 0.5f;  // the share of life after which it fades out

  Sprite sprite = GlowSprite();
  bool liesFlat = false;  // across the direction, as a shock ring does, instead of facing the camera
  SharedMesh mesh;        // in place of the sprite: lit, solid and tumbling, with the colour as its main one
  Blend blend = Blend::Blended;
  int order = 0;  // see Surface

  bool playsOnEnable = true;
  TimeBase timeBase = TimeBase::Scaled;
};

// Disabling it stops and clears it.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleEffect what = {}) : effect(std::move(what)) {}

  ParticleEffect effect;

  // From the beginning. The burst comes at the end of the frame, wherever the node then stands.
  void Play();
  // Emits no more; the living particles play out.
  void Stop() { isEmitting_ = false; }
  void Clear() { emissions_.clear(); }

  bool IsEmitting() const { return isEmitting_; }
  // Emitting, or with particles that may still live.
  bool IsPlaying() const { return isEmitting_ || !emissions_.empty(); }

  void Draw(SceneList& list) const override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

  // After whatever moves the node.
  static constexpr int kHookOrder = 1000;

 private:
  struct Emission {
    double time;
    std::uint64_t seed;
    int count;
    Pose pose;
  };

  double Now() const;
  void Emit(int count);
  void DrawParticle(SceneList& list, const Pose& origin, float age, Random random) const;

  std::vector<Emission> emissions_;
  std::optional<double> startTime_;
  long long streamed_ = 0;
  bool isEmitting_ = false;
};

}  // namespace engine

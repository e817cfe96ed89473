/*
 * Checks that meshes, materials, particles and trails keep their state to themselves and let go of
 * it in time. Time moves only through Seconds and Frames, so lifetimes can be checked just before
 * and just after they end.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Ribbons.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using DrawableTest = RuntimeTest;

TEST_F(DrawableTest, OwnCopiesLeaveSharedMeshesAndMaterialsAlone) {
  const SharedMesh box = MeshBuilder().Box(kOne).Build();
  const SharedMaterial shared = MakeMaterial();
  auto& renderer = Spawn().Add<MeshRenderer>(box, shared);

  renderer.OwnMesh()->Clear();
  EXPECT_EQ(renderer.GetMesh()->TriangleCount(), 0);
  EXPECT_EQ(box->TriangleCount(), 12);

  const Tween flash = tween::MaterialColor(renderer.OwnMaterial(), kEmissionProperty, kRed, 1);
  Seconds(0.5);
  EXPECT_GT(renderer.OwnMaterial().surface.emission.r, 0.5f);
  EXPECT_EQ(shared->surface.emission, kBlack);

  // Setting a material discards the renderer's own copy, so the tween that was writing into it
  // must end too.
  renderer.SetMaterial(shared);
  EXPECT_FALSE(flash.IsPlaying());
  EXPECT_NE(&renderer.OwnMaterial(), shared.get());
  EXPECT_THROW(renderer.SetMaterial(shared, 1), OutOfRangeError);
}

TEST_F(DrawableTest, ParticlesPlayOutAndLeaveTheRulesNumbersAlone) {
  // This is a copy of the generator, taken before any particle exists; equal next numbers at the
  // end show that the effects drew none from the runtime's.
  Random untouched = runtime->random();
  auto& burst = Spawn().Add<ParticleEmitter>(ParticleEffect{.burst = 5, .life = 1});
  auto& stream = Spawn().Add<ParticleEmitter>(ParticleEffect{.rate = 30, .life = 1});
  Seconds(0.9);
  EXPECT_TRUE(burst.IsPlaying());
  Seconds(1);
  EXPECT_FALSE(burst.IsPlaying());

  // Stopping ends only the emission: particles already out live on for up to their 1 second.
  stream.Stop();
  Seconds(0.5);
  EXPECT_TRUE(stream.IsPlaying());
  Seconds(0.6);
  EXPECT_FALSE(stream.IsPlaying());
  EXPECT_EQ(runtime->random().Next(), untouched.Next());
}

TEST_F(DrawableTest, ATrailForgetsOldPlacesAndAllOfThemWhenHidden) {
  auto& trail = Spawn().Add<Trail>(0.1f);
  for (int frame = 0; frame < 60; ++frame) {
    trail.node().SetPosition({frame, 0, 0});
    Frames();
  }
  // A trail of 0.1 seconds at 60 frames a second holds about 6 points.
  EXPECT_NEAR(trail.PointCount(), 6, 1);
  trail.SetEnabled(false);
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace engine

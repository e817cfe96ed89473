/*
 * Checks that a pool hands out copies, takes them back once and keeps them apart, and that an
 * effect returns by itself. Both templates sit under the node of the pool, which is where returned
 * copies go back to.
 */
#include "framework/pools/PoolElements.h"
#include "support/StageTest.h"

namespace Kernova {
namespace {

class Pools : public StageTest {
 protected:
  Node& scene = LoadScene([](Node& node) {
    node.Add<PoolManager>();
    Instantiate({"Arrow", [](Node& arrow) { arrow.Add<OnePoolElem>(TypePool::arrow1, 1); }}, node);
    Instantiate({"Hit",
                 [](Node& hit) {
                   hit.Add<ParticleEmitter>(ParticleEffect{.burst = 3, .playsOnEnable = false});
                   hit.Add<PSPoolElem>(TypePool::PX_attak, 1);
                 }},
                node);
  });
  IPoolManager& pool = scene.Get<PoolManager>();
};

TEST_F(Pools, GrowAndNeverLendOneCopyTwice) {
  Node& first = pool.Get_element(TypePool::arrow1, kOne);
  Node& second = pool.Get_element(TypePool::arrow1, kUp);
  EXPECT_EQ(second.Position(), kUp);
  second.SetParent(first);
  pool.DoHide(second);
  // The second call must not put the copy in twice, or the next two requests would both get it.
  pool.DoHide(second);
  EXPECT_TRUE(second.Parent() == &scene && !second.IsActive());
  EXPECT_EQ(&pool.Get_element(TypePool::arrow1, kOne), &second);
  EXPECT_NE(&pool.Get_element(TypePool::arrow1, kOne), &second);
  EXPECT_THROW(pool.DoHide(scene), KeyNotFoundError);
  EXPECT_THROW(pool.Get_element(TypePool::arrow2, kOne), KeyNotFoundError);
}

TEST_F(Pools, AnEffectGivesItselfBackAfterItsOwnSecond) {
  // With game time stopped the effect must still come back, so its second does not follow the time
  // scale.
  runtime->clock().timeScale = 0;
  Node& effect = pool.Get_element(TypePool::PX_attak, kZero);
  EXPECT_TRUE(effect.Get<ParticleEmitter>().IsPlaying());
  Seconds(0.5);
  // Given back at half time and taken again, it gets a full second: a count left over from the
  // first loan would hide it after 30 frames, not 60.
  pool.DoHide(effect);
  ASSERT_EQ(&pool.Get_element(TypePool::PX_attak, kZero), &effect);
  Frames(59);
  EXPECT_TRUE(effect.IsActive());
  Frames();
  EXPECT_FALSE(effect.IsActive());
}

}  // namespace
}  // namespace Kernova

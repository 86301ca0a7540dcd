#include "presentation/FastConfettiMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/ComponentQueries.h"

#include "engine/render/ParticleSystem.h"
#include "level/Pool.h"
#include "level/PoolHub.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A confetti maker at (0, 5, 0) on the shipped confetti pool, a burst every 0.25 s within 1 unit.
class FastConfettiMakerTest : public ::testing::Test {
 protected:
  FastConfettiMakerTest() {
    Entity& e = world.Create("Confetti maker");
    e.SetActive(false);
    e.GetTransform().SetPosition({0, 5, 0});
    maker = &e.AddComponent<FastConfettiMaker>();
    maker->vfx.name = "ConfettiPool";
    maker->_spawnDelay = 0.25f;
    maker->_spawnRange = 1.0f;
    e.SetActive(true);
  }
  /// The clones of the confetti pool that are out now.
  std::vector<Entity*> Bursts() {
    std::vector<Entity*> out;
    PoolHub* hub = world.engine.Find<PoolHub>();
    Pool* pool = hub ? hub->PoolOf(maker->vfx) : nullptr;
    if (!pool) return out;
    for (Transform* child : pool->GetTransform().Children())
      if (child->GetEntity().IsActiveSelf()) out.push_back(&child->GetEntity());
    return out;
  }

  TestWorld world;
  FastConfettiMaker* maker = nullptr;
};

TEST_F(FastConfettiMakerTest, BurstsFromThePoolOnItsCadenceWithinTheBox) {
  world.RunFor(1.1);  // bursts at 0, 0.25, 0.5, 0.75 and 1.0 s
  const std::vector<Entity*> bursts = Bursts();
  ASSERT_EQ(bursts.size(), 5u);
  for (Entity* burst : bursts) {
    const Vector3 p = burst->GetTransform().GetPosition();
    EXPECT_LE(std::abs(p.x), 1.0f);
    EXPECT_LE(std::abs(p.y - 5.0f), 1.0f);
    EXPECT_LE(std::abs(p.z), 1.0f);
    for (ParticleSystem* particles : ComponentQueries::ChildrenGets<ParticleSystem>(*burst))
      EXPECT_GT(particles->ParticleCount(), 0) << burst->GetName();
  }
}

TEST_F(FastConfettiMakerTest, OnceFoundDisabledItStopsForGood) {
  world.RunFor(0.1);
  ASSERT_EQ(Bursts().size(), 1u);
  maker->SetEnabled(false);
  world.RunFor(0.5);
  maker->SetEnabled(true);
  world.RunFor(0.5);
  EXPECT_EQ(Bursts().size(), 1u);
}

TEST_F(FastConfettiMakerTest, APooledCloneHandedOutAgainBurstsAgain) {
  maker->_spawnDelay = 0.5f;
  // Ten bursts from a pool of eight clones that stay out 2 s: the bursts at 4.0 and 4.5 s reuse the
  // clones of the first two, whose particles died long before. With the one of 3.5 s, three are alive.
  world.RunFor(4.55);
  EXPECT_EQ(world.engine.Find<PoolHub>()->PoolOf(maker->vfx)->ClonesMade(), 8u);
  int alive = 0;
  for (Entity* burst : Bursts()) {
    int particles = 0;
    for (ParticleSystem* system : ComponentQueries::ChildrenGets<ParticleSystem>(*burst))
      particles += system->ParticleCount();
    alive += particles > 0;
  }
  EXPECT_EQ(alive, 3);
}

}  // namespace
}  // namespace pelorin::testing

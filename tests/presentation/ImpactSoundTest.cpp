/*
 * Checks that a hard hit makes ImpactSound emit one burst from a shared particle system, moved to
 * the point of contact, and that the component is then gone. A hit below the speed limit, or a
 * particle entity that is switched off, must give no particles. The fixture builds the floor and
 * the particle system first, because Fling hands that system to the crate it throws. The tests
 * then step frames and read the particle count.
 */
#include "presentation/ImpactSound.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A crate flung down onto a floor whose top is at y 0, carrying an ImpactSound with shared sparks that
// wait far off.
class ImpactSoundTest : public ::testing::Test {
 protected:
  ImpactSoundTest() {
    PhysicsWorld::Of(world.GetEngine());
    Entity& floor = world.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({10, 1, 10});
    Entity& s = world.Create("Sparks");
    s.GetTransform().SetPosition({0, 50, 0});
    sparks = &s.AddComponent<ParticleSystem>();
    // With no play on awake and no bursts of its own, any particle counted later comes from the
    // impact.
    sparks->_playOnAwake = false;
    sparks->_bursts.clear();
  }

  ImpactSound& Fling(float speed, float minSpeed) {
    Entity& e = world.Create("Crate");
    // Kept inactive until the fields are set, so the component comes alive with its final values.
    // The crate's underside starts at 1.0 - 0.2 = 0.8 above the floor.
    e.SetActive(false);
    e.GetTransform().SetPosition({0, 1.0f, 2});
    auto& body = e.AddComponent<Rigidbody>();
    e.AddComponent<BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    auto& impact = e.AddComponent<ImpactSound>();
    impact._sparks = Ref<ParticleSystem>(sparks);
    impact._sparkCount = 9;
    impact._minSpeed = minSpeed;
    e.SetActive(true);
    body.SetVelocity({0, -speed, 0});
    return impact;
  }

  TestWorld world;
  ParticleSystem* sparks = nullptr;
};

// The expected count of 9 mirrors _sparkCount in Fling; change both together.
struct HitCase {
  const char* name;
  float speed, minSpeed;
  int sparks;
};

class ImpactSparksTest : public ImpactSoundTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ImpactSparksTest, AHardHitBurstsSparksWhereItStruckOnce) {
  const HitCase& c = GetParam();
  // Held through a Ref because the component goes away during the run, and a Ref can be tested
  // afterwards.
  Ref<ImpactSound> impact(&Fling(c.speed, c.minSpeed));
  int most = 0;
  for (int frame = 0; frame < 40; ++frame) {
    world.Frame();
    // Keeps the peak, since particles die before the loop ends. Two bursts alive together would
    // show as 18.
    most = std::max(most, sparks->ParticleCount());
  }
  EXPECT_EQ(most, c.sparks) << "one burst of the hit, none for the tumble after";
  if (c.sparks > 0) {
    const Vector3 at = sparks->GetTransform().GetPosition();
    EXPECT_NEAR(at.y, 0.0f, 0.3f) << "on the floor where the crate struck";
    EXPECT_NEAR(at.z, 2.0f, 0.5f);
    EXPECT_FALSE(impact) << "gone after its hit";
  } else {
    EXPECT_NEAR(sparks->GetTransform().GetPosition().y, 50.0f, 1e-4f) << "the sparks stayed where they wait";
  }
}

INSTANTIATE_TEST_SUITE_P(Hits, ImpactSparksTest,
                         ::testing::Values(HitCase{"Hard", 12.0f, 3.0f, 9}, HitCase{"TooSoft", 2.0f, 30.0f, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

// The same throw as the Hard case, so only the inactive entity can explain a count of zero.
TEST_F(ImpactSoundTest, SparksSwitchedOffStayDark) {
  sparks->GetEntity().SetActive(false);
  Fling(12.0f, 3.0f);
  world.Frames(40);
  EXPECT_EQ(sparks->ParticleCount(), 0);
}

}  // namespace
}  // namespace pelorin::testing

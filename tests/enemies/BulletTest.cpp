/*
 * Checks a bullet's flight and its end: it keeps its velocity without falling, goes away at its
 * first hit or after its lifetime, and costs the level only when it hits the agent. Most of the
 * tests assemble a bullet by hand with a chosen velocity, and the last one uses the shipped
 * template. Collisions come from the running physics, so each test fires and then lets time pass.
 */
#include "enemies/Bullet.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/physics/SphereCollider.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class BulletTest : public EnemyScene {
 protected:
  /// A bullet at `from` flying at `velocity`.
  Ref<Entity> Fire(const Vector3& from, const Vector3& velocity, float lifetime = 5.0f) {
    Entity& e = world.Create("Bullet");
    // Switched off while it is assembled, so that the bullet starts with the velocity and lifetime
    // set below.
    e.SetActive(false);
    e.GetTransform().SetPosition(from);
    e.AddComponent<Rigidbody>();
    e.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& bullet = e.AddComponent<Bullet>();
    bullet._velocity = velocity;
    bullet._lifetime = lifetime;
    e.SetActive(true);
    // Returned as a Ref because the bullet destroys itself; the Ref then tests false, where a
    // plain reference would dangle.
    return Ref<Entity>(&e);
  }
  Entity& Block(const std::string& name, const Vector3& at) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(at);
    e.AddComponent<BoxCollider>().SetSize({2, 2, 0.5f});
    return e;
  }
};

TEST_F(BulletTest, FliesAtItsVelocity) {
  Ref<Entity> bullet = Fire({0, 1, 10}, {0, 0, -5});
  RunSeconds(1.0f);
  ASSERT_TRUE(bullet);
  EXPECT_NEAR(bullet->GetTransform().GetPosition().z, 5.0f, 0.15f);
  EXPECT_NEAR(bullet->GetTransform().GetPosition().y, 1.0f, 1e-3f) << "no gravity";
}

TEST_F(BulletTest, HittingTheAgentLosesTheLevelAndAnythingElseJustEndsTheBullet) {
  struct Case {
    const char* name;
    int layer;
    int loses;
  };
  const Case cases[] = {{"the agent", kPlayerLayer, 1}, {"a wall", 0, 0}};
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& target = c.layer == kPlayerLayer ? *agent : Block(c.name, {x, 1, 0});
    target.GetTransform().SetPosition({x, 1, 0});
    // The agent may come without a box, and the bullet needs a collider to hit.
    if (!target.GetComponent<BoxCollider>()) target.AddComponent<BoxCollider>().SetSize({2, 2, 0.5f});
    // Both cases share one machine, so losses are counted as a difference.
    const int before = machine->Count<LoseState>();
    // At 8 m/s the bullet covers the 3 m to the target in under 0.4 s, well within the second that
    // follows.
    Ref<Entity> bullet = Fire({x, 1, 3}, {0, 0, -8});
    RunSeconds(1.0f);
    EXPECT_FALSE(bullet) << "gone at the first hit";
    EXPECT_EQ(machine->Count<LoseState>() - before, c.loses);
    // Moves the next case 10 m aside, out of the way of the agent left behind by the first.
    x += 10.0f;
  }
}

TEST_F(BulletTest, ABulletThatHitsNothingGoesAwayAfterItsLifetime) {
  Ref<Entity> bullet = Fire({0, 1, 0}, {0, 0, 3}, 0.5f);
  RunSeconds(0.4f);
  EXPECT_TRUE(bullet);
  RunSeconds(0.2f);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletTest, TheShippedBulletIsSeenInFlightAndEndsOnAWall) {
  // The wall is 0.5 m thick, so its near face lies at z = -2.75, beyond the -0.5 checked in
  // flight.
  Block("Wall", {0, 1, -3});
  Entity& bullet = Instantiate("Bullet", Vector3(0, 1, 0), IdentityRotation());
  ASSERT_NE(bullet.GetComponent<Bullet>(), nullptr);
  Ref<Entity> ref(&bullet);
  RunSeconds(0.2f);
  ASSERT_TRUE(ref);
  EXPECT_LT(ref->GetTransform().GetPosition().z, -0.5f) << "it flies towards -z";
  RunSeconds(1.0f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(machine->Count<LoseState>(), 0);
}

}  // namespace
}  // namespace pelorin::testing

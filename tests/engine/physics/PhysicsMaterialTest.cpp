/*
 * Checks how the friction and restitution of two touching surfaces become one pair of values. The
 * rule is tried first as a plain function, then on the contact points Bullet holds after real
 * steps, then through the height a ball bounces to, and last on colliders whose material is named
 * in a scene file. The tests that read contact points go through the dispatcher's manifolds, so
 * the shapes must already touch and the world must have stepped before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsMaterial.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Combine = PhysicsMaterialCombine;

// Sets the values as given and does not clamp them; the clamp test relies on that to get a
// friction of -1 and a mode of 9 into a material.
PhysicsMaterial Surface(float friction, Combine frictionCombine, float restitution, Combine restitutionCombine) {
  PhysicsMaterial m;
  m.friction = friction;
  m.frictionCombine = frictionCombine;
  m.restitution = restitution;
  m.restitutionCombine = restitutionCombine;
  return m;
}

// PairValues reads the fixture's own world, while BounceHeight builds a separate one for each
// drop.
class PhysicsMaterialTest : public PhysicsTest {
 protected:
  /// The combined friction and restitution Bullet holds for the points between two colliders.
  std::optional<std::pair<float, float>> PairValues(const Collider& a, const Collider& b) {
    // getDispatcher returns the base type, so this cast holds only while the physics world runs on
    // a btCollisionDispatcher or a class derived from it.
    btCollisionDispatcher& dispatcher = *static_cast<btCollisionDispatcher*>(physics.Native().getDispatcher());
    // A collider without a native object of its own is looked up through the body it is attached
    // to. One that has neither must not be passed in, as the attached body is dereferenced
    // unchecked.
    const btCollisionObject* oa = a.NativeObject() ? a.NativeObject() : a.GetAttachedRigidbody()->NativeBody();
    const btCollisionObject* ob = b.NativeObject() ? b.NativeObject() : b.GetAttachedRigidbody()->NativeBody();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
      // Bullet may store the two objects in either order, so both are accepted.
      const bool ours = (manifold->getBody0() == oa && manifold->getBody1() == ob) ||
                        (manifold->getBody0() == ob && manifold->getBody1() == oa);
      // A manifold can exist while the shapes are merely close and hold no points yet; reading
      // point 0 of it would give stale values.
      if (!ours || manifold->getNumContacts() == 0) continue;
      const btManifoldPoint& p = manifold->getContactPoint(0);
      return std::make_pair(p.m_combinedFriction, p.m_combinedRestitution);
    }
    // Empty means that the two do not touch, which callers have to check before reading the
    // values.
    return std::nullopt;
  }

  /// Drops a ball of this surface from 2 m onto the default ground; the highest it gets after the
  /// first bounce.
  float BounceHeight(std::optional<PhysicsMaterial> surface) {
    // A fresh world for each call, so one drop leaves nothing behind for the next to land on.
    TestWorld local;
    local.engine.AddModule<PhysicsWorld>(PhysicsLayers());
    Entity& ground = local.Create("ground");
    ground.GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vector3(50, 1, 50));
    Entity& ball = local.Create("ball");
    // With a radius of 0.5 the lowest point starts at 2.5 - 0.5 = 2 m, and the ground's top is at
    // -0.5 + 0.5 = 0.
    ball.GetTransform().SetPosition(Vector3(0, 2.5f, 0));
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetRadius(0.5f);
    // Without a surface the setter is not called at all, so the collider stays one that has no
    // material.
    if (surface) sphere.SetMaterial(*surface);
    auto& body = ball.AddComponent<Rigidbody>();
    bool falling = true;
    float peak = 0.0f;
    // 150 steps are 3 s. The fall from 2 m takes about 0.64 s, which leaves ample time for the
    // first rise to reach its top.
    for (int i = 0; i < 150; ++i) {
      local.Frames(1, Time::kFixedDeltaTime);
      const float bottom = ball.GetTransform().GetPosition().y - 0.5f;
      // The first upward velocity marks the bounce. Heights count only from then on, or the 2 m
      // start would be the peak; a ball that does not rise returns 0.
      if (falling && body.GetVelocity().y > 0.0f) falling = false;
      if (!falling) peak = std::max(peak, bottom);
    }
    return peak;
  }
};

TEST(PhysicsMaterialCombineTest, TheWinningModeCombinesBothValues) {
  struct Case {
    Combine a, b;
    float expected;  // of 0.8 and 0.2
  };
  // The rows with one mode on both sides pin the formulas: (0.8 + 0.2) / 2 = 0.5 for Average and
  // 0.8 · 0.2 = 0.16 for Multiply. The mixed rows pin which mode wins.
  const std::vector<Case> cases = {
      {Combine::Average, Combine::Average, 0.5f},
      {Combine::Minimum, Combine::Minimum, 0.2f},
      {Combine::Multiply, Combine::Multiply, 0.16f},
      {Combine::Maximum, Combine::Maximum, 0.8f},
      // Maximum over Multiply over Minimum over Average, whichever side asks.
      {Combine::Average, Combine::Minimum, 0.2f},
      {Combine::Maximum, Combine::Average, 0.8f},
      {Combine::Minimum, Combine::Multiply, 0.16f},
      {Combine::Multiply, Combine::Maximum, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.a)) + " with " + std::to_string(static_cast<int>(c.b)));
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.8f, c.a, 0.2f, c.b), c.expected);
    // Values and modes swap sides together, because the order in which Bullet hands over a pair
    // must not change the result.
    EXPECT_FLOAT_EQ(PhysicsMaterial::Combine(0.2f, c.b, 0.8f, c.a), c.expected) << "either order";
  }
}

TEST(PhysicsMaterialCombineTest, ClampKeepsValuesInRange) {
  // Friction -1 is raised to 0, restitution 1.5 is cut to 1, and mode 9 becomes Multiply, while
  // the valid Average is left alone.
  PhysicsMaterial m = Surface(-1.0f, static_cast<Combine>(9), 1.5f, Combine::Average);
  m.Clamp();
  EXPECT_EQ(m, Surface(0.0f, Combine::Multiply, 1.0f, Combine::Average));
}

// The points Bullet solves carry the pair's combined values; colliders without a material keep
// Bullet's own rule (0.5 · 0.5 friction, no bounce).
TEST_F(PhysicsMaterialTest, ContactPointsCarryThePairsCombinedValues) {
  struct Case {
    const char* name;
    std::optional<PhysicsMaterial> floor, crate;
    float friction, restitution;
  };
  // A side without a material counts as friction 0.5 and restitution 0 under Multiply. Against 0.8
  // and 0.6 that gives 0.8 · 0.5 = 0.4 and 0.6 · 0 = 0. With Average on both sides, (0.2 + 0.8) /
  // 2 = 0.5 and (0.2 + 0.6) / 2 = 0.4.
  const std::vector<Case> cases = {
      {"neither has one", std::nullopt, std::nullopt, 0.25f, 0.0f},
      {"default values given", PhysicsMaterial(), PhysicsMaterial(), 0.25f, 0.0f},
      {"average against the default: multiply wins", std::nullopt,
       Surface(0.8f, Combine::Average, 0.6f, Combine::Average), 0.4f, 0.0f},
      {"both average", Surface(0.2f, Combine::Average, 0.2f, Combine::Average),
       Surface(0.8f, Combine::Average, 0.6f, Combine::Average), 0.5f, 0.4f},
      {"minimum friction, maximum bounce", Surface(0.9f, Combine::Minimum, 0.1f, Combine::Maximum),
       Surface(0.3f, Combine::Average, 0.7f, Combine::Average), 0.3f, 0.7f},
      {"maximum against the default", std::nullopt, Surface(0.9f, Combine::Maximum, 0.9f, Combine::Maximum), 0.9f,
       0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& floor = Box("floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    auto& floorShape = *floor.GetComponent<BoxCollider>();
    if (c.floor) floorShape.SetMaterial(*c.floor);
    // The crate's underside starts at y 0, right on the floor's top, so a few steps are enough for
    // contact points to exist.
    Entity& crate = Box("crate", Vector3(0, 0.5f, 0));
    auto& crateShape = *crate.GetComponent<BoxCollider>();
    if (c.crate) crateShape.SetMaterial(*c.crate);
    crate.AddComponent<Rigidbody>();
    Steps(5);
    const auto values = PairValues(floorShape, crateShape);
    ASSERT_TRUE(values.has_value());
    EXPECT_NEAR(values->first, c.friction, 1e-6f);
    EXPECT_NEAR(values->second, c.restitution, 1e-6f);
    // Both go before the next case, which builds its boxes in the same places of the same world.
    world.engine.DestroyNow(floor);
    world.engine.DestroyNow(crate);
  }
}

TEST_F(PhysicsMaterialTest, ABouncyBallBouncesHigherThanADeadOne) {
  // The ground has no material and so a restitution of 0. Maximum lets the ball's value stand
  // against it: max(0.9, 0) = 0.9, where Multiply would give 0 for any ball.
  const float dead = BounceHeight(Surface(0.5f, Combine::Multiply, 0.0f, Combine::Maximum));
  const float bouncy = BounceHeight(Surface(0.5f, Combine::Multiply, 0.9f, Combine::Maximum));
  const float plain = BounceHeight(std::nullopt);
  EXPECT_LT(dead, 0.05f);
  EXPECT_LT(plain, 0.05f);
  // From 2 m, restitution 0.9 brings it back up about 0.9² of the way.
  EXPECT_GT(bouncy, 1.2f);
  // 0.81 · 2 m is about 1.62 m, well inside the two bounds; a bounce to the full 2 m would mean
  // energy had been gained.
  EXPECT_LT(bouncy, 2.0f);
}

// A material on a child collider of a compound body holds for that child's points only.
TEST_F(PhysicsMaterialTest, ACompoundChildKeepsItsOwnSurface) {
  Box("floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
  Entity& sled = world.Create("sled");
  sled.GetTransform().SetPosition(Vector3(0, 0.5f, 0));
  sled.AddComponent<Rigidbody>();
  // The boxes join a body that already exists, one on each side of x 0, so the sign of a point's x
  // tells which box it belongs to.
  Entity& left = Box("left", Vector3(-2, 0.5f, 0));
  left.GetTransform().SetParent(&sled.GetTransform());
  Entity& right = Box("right", Vector3(2, 0.5f, 0));
  right.GetTransform().SetParent(&sled.GetTransform());
  // Minimum of 0 and the floor's 0.5 gives 0, while the left box has no material and keeps 0.5 ·
  // 0.5 = 0.25.
  right.GetComponent<BoxCollider>()->SetMaterial(Surface(0.0f, Combine::Minimum, 0.0f, Combine::Multiply));
  Steps(5);
  btCollisionDispatcher& dispatcher = *static_cast<btCollisionDispatcher*>(physics.Native().getDispatcher());
  std::vector<std::pair<float, float>> seen;  // x of the point, friction
  // Points are taken without a filter, since the floor and the sled are all this world holds. That
  // keeps the test independent of how Bullet spreads the points over manifolds.
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      seen.emplace_back(point.getPositionWorldOnB().x(), point.m_combinedFriction);
    }
  }
  // With no points the loop below would pass without checking anything.
  ASSERT_FALSE(seen.empty());
  for (const auto& [x, friction] : seen) EXPECT_FLOAT_EQ(friction, x > 0.0f ? 0.0f : 0.25f) << "at x " << x;
}

// Adds nothing to its base; it gives the tests that load materials from scene text a suite of
// their own.
class PhysicsMaterialFileTest : public ComponentFileTest {};

TEST_F(PhysicsMaterialFileTest, AColliderTakesTheMaterialItsFileNames) {
  Load(R"({"entities": [
    {"name": "Pad", "components": [{"type": "Pelorin.BoxCollider", "fields": {"_material": "BouncyMaterial"}}]},
    {"name": "Ice", "components": [{"type": "Pelorin.BoxCollider", "fields": {"_material": "SlipperyMaterial"}}]},
    {"name": "Stone", "components": [{"type": "Pelorin.BoxCollider"}]},
    {"name": "Lost", "components": [{"type": "Pelorin.BoxCollider"}]}
  ]})");
  const auto& pad = *Find("Pad").GetComponent<BoxCollider>();
  EXPECT_TRUE(pad.HasMaterial());
  EXPECT_FLOAT_EQ(pad.GetMaterial().restitution, 0.8f);
  EXPECT_EQ(pad.GetMaterial().restitutionCombine, Combine::Maximum);
  const auto& ice = *Find("Ice").GetComponent<BoxCollider>();
  EXPECT_FLOAT_EQ(ice.GetMaterial().friction, 0.02f);
  EXPECT_EQ(ice.GetMaterial().frictionCombine, Combine::Minimum);
  EXPECT_FALSE(Find("Stone").GetComponent<BoxCollider>()->HasMaterial());
  // A file naming a missing asset fails as it loads; one named by code falls back to the default.
  auto& lost = *Find("Lost").GetComponent<BoxCollider>();
  lost.SetMaterialAsset(AssetRef<PhysicsMaterial>("NoSuchMaterial"));
  Find("Stone").GetComponent<BoxCollider>()->SetMaterialAsset(AssetRef<PhysicsMaterial>("NoSuchMaterial"));
  // A name that cannot be resolved counts as having no material, although the reference itself was
  // set.
  EXPECT_FALSE(lost.HasMaterial());
  EXPECT_EQ(lost.GetMaterial(), PhysicsMaterial());
  // The message names Lost because it was the first collider to be given the missing name.
  EXPECT_EQ(world->log.Count(LogLevel::Error,
                             "Physics material \"NoSuchMaterial\" of Lost can't be used (there is no "
                             "such asset); the default surface is used"),
            1)
      << "said once for the name";
}

}  // namespace
}  // namespace pelorin::testing

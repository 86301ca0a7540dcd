/*
 * These tests run small physics scenes for a fixed number of steps and compare the outcome with
 * values worked out by hand. The shared fixture supplies the world, the physics module and the
 * helpers that make balls and boxes; a ball comes with its Rigidbody, while a box has only a
 * collider until a test adds a body. State is set on the body or its transform, Steps advances the
 * simulation, and the results are read back from the body, the transform or a raycast. Tests that
 * loop over cases reuse one world, so they destroy their entities before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "PhysicsTestScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::PhysicsTest;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FreeFallFollowsTheClosedForm) {
  Entity& ball = Ball("ball", Vector3(0, 100, 0));
  const int steps = 50;
  Steps(steps);
  const float t = steps * Time::kFixedDeltaTime;
  const float g = 9.81f;
  auto& body = *ball.GetComponent<Rigidbody>();
  EXPECT_NEAR(body.GetVelocity().y, -g * t, 1e-3f);
  // Bullet integrates velocity first, so it runs ahead of ½gt² by ½·g·dt·t at most.
  const float fallen = 100.0f - ball.GetTransform().GetPosition().y;
  EXPECT_NEAR(fallen, 0.5f * g * t * t, 0.5f * g * Time::kFixedDeltaTime * t + 1e-3f);
  EXPECT_NEAR(ball.GetTransform().GetPosition().x, 0.0f, 1e-5f);
}

// The frozen ball keeps its gravity, so only the constraint can hold its height. Its sideways
// speed of 1 must survive: 25 steps are 0.5 s, which takes x from 5 to 5.5 and shows that freezing
// Y leaves the other axes free.
TEST_F(RigidbodyTest, GravityOffAndFrozenAxesHold) {
  Entity& floating = Ball("floating", Vector3(0, 10, 0));
  floating.GetComponent<Rigidbody>()->SetUseGravity(false);
  Entity& frozen = Ball("frozen", Vector3(5, 10, 0));
  frozen.GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
  frozen.GetComponent<Rigidbody>()->SetVelocity(Vector3(1, 0, 0));
  Steps(25);
  EXPECT_NEAR(floating.GetTransform().GetPosition().y, 10.0f, 1e-5f);
  EXPECT_NEAR(frozen.GetTransform().GetPosition().y, 10.0f, 1e-5f);
  EXPECT_NEAR(frozen.GetTransform().GetPosition().x, 5.5f, 1e-3f);
}

// A spin of 30 must come down to the limit of 7 within one step, while 3 must stay 3. Angular drag
// is zero because it would slow the second spin and hide whether the limit had touched it.
TEST_F(RigidbodyTest, SpinIsHeldToTheMaximumAngularVelocity) {
  Entity& ball = Ball("spinner", Vector3(0, 10, 0));
  auto& body = *ball.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetAngularDrag(0.0f);
  body.SetMaxAngularVelocity(7.0f);
  body.SetAngularVelocity(Vector3(0, 30, 0));
  Steps(1);
  EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 7.0f, 1e-3f);
  body.SetAngularVelocity(Vector3(0, 3, 0));
  Steps(1);
  EXPECT_NEAR(glm::length(body.GetAngularVelocity()), 3.0f, 1e-3f) << "slower spins are left alone";
}

// One row of the force table: a mode, the body's mass and the speed it should reach.
struct ForceCase {
  ForceMode mode;
  float mass;
  float expectedSpeed;  // after one step of 0.02 s for a push of 10 units along x
};

// A mass of 2 makes the four modes give four different speeds: 0.1 for Force (divided by mass,
// times the step), 0.2 for Acceleration (times the step only), 5 for Impulse (divided by mass
// only) and 10 for VelocityChange (neither). With a mass of 1 the modes would collapse into two
// pairs.
TEST_F(RigidbodyTest, ForceModesChangeVelocityByTheirRule) {
  const ForceCase cases[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const ForceCase& c : cases) {
    Entity& e = Ball("pushed", Vector3(0, 10, 0), 0.5f, c.mass);
    auto& body = *e.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.AddForce(Vector3(10, 0, 0), c.mode);
    Steps(1);
    EXPECT_NEAR(body.GetVelocity().x, c.expectedSpeed, 1e-4f) << "mode " << static_cast<int>(c.mode);
    // Each ball is made at the same spot, so the last one has to go first or the two would overlap
    // and push each other apart.
    world.engine.DestroyNow(e);
  }
}

// Each step divides the speed by 1 + 5 · 0.02 = 1.1, so ten steps leave 10 / 1.1^10, about 3.855.
// An exponential decay would give 10 · e^-1, about 3.679, and fail the tolerance.
TEST_F(RigidbodyTest, DragSlowsByOneOverOnePlusDragDt) {
  Entity& e = Ball("dragged", Vector3(0, 10, 0));
  auto& body = *e.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetDrag(5.0f);
  body.SetVelocity(Vector3(10, 0, 0));
  Steps(10);
  EXPECT_NEAR(body.GetVelocity().x, 10.0f * std::pow(1.0f / (1.0f + 5.0f * 0.02f), 10.0f), 1e-3f);
}

// The expected speed is 10 · (1 - distance / 4), and zero from the radius outwards: at 3.9 that is
// 10 · 0.1 / 4 = 0.25. The distance runs to the body's position, not to the nearest point of its
// surface.
TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyAndStopsAtTheRadius) {
  struct Case {
    float distance;
    float expectedSpeed;  // impulse mode, 1 kg, force 10, radius 4
  };
  const Case cases[] = {{0.0f, 10.0f}, {1.0f, 7.5f}, {2.0f, 5.0f}, {3.9f, 0.25f}, {4.1f, 0.0f}, {10.0f, 0.0f}};
  for (const Case& c : cases) {
    Entity& e = Ball("piece", Vector3(c.distance, 0, 0));
    auto& body = *e.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // The velocity is read without a step in between, so an impulse has to change it at once.
    body.AddExplosionForce(10.0f, Vector3(0.0f, 0.0f, 0.0f), 4.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(glm::length(body.GetVelocity()), c.expectedSpeed, 1e-4f) << "at " << c.distance;
    // At distance zero there is no direction away from the centre, so only the length of the push
    // is checked there; beyond the radius there is no push to have a direction.
    if (c.distance > 0.0f && c.expectedSpeed > 0.0f) {
      EXPECT_GT(body.GetVelocity().x, 0.0f) << "pushes away";
    }
    world.engine.DestroyNow(e);
  }
}

TEST_F(RigidbodyTest, UpwardsModifierLiftsThePush) {
  Entity& e = Ball("piece", Vector3(2, 0, 0));
  auto& body = *e.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.AddExplosionForce(10.0f, Vector3(0.0f), 5.0f, 2.0f, ForceMode::Impulse);
  EXPECT_GT(body.GetVelocity().y, 0.0f);
  EXPECT_NEAR(body.GetVelocity().y, body.GetVelocity().x, 1e-4f);  // centre lowered by 2 at distance 2: 45°
}

// The transform works both ways: a step writes the simulated pose into it, and a position set by
// hand moves the body. If the set position were lost, the next step would put x back to 0. The
// height must end between 4.9 and 5, which shows that the ball goes on falling from its new place.
TEST_F(RigidbodyTest, DynamicBodyWritesItsPoseAndMovedTransformTeleportsIt) {
  Ground();
  Entity& ball = Ball("ball", Vector3(0, 3, 0));
  Steps(5);
  EXPECT_LT(ball.GetTransform().GetPosition().y, 3.0f);
  ball.GetTransform().SetPosition(Vector3(7, 5, 0));
  Steps(1);
  EXPECT_NEAR(ball.GetTransform().GetPosition().x, 7.0f, 1e-4f);
  EXPECT_LT(ball.GetTransform().GetPosition().y, 5.0f);
  EXPECT_GT(ball.GetTransform().GetPosition().y, 4.9f);
}

// Gravity is left on here, so the unchanged height after five steps comes from the body being
// kinematic. Moving the transform must carry the body along by the next step.
TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  Entity& platform = Box("platform", Vector3(0, 2, 0), Vector3(2, 0.2f, 2));
  auto& body = platform.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  Steps(5);
  EXPECT_NEAR(platform.GetTransform().GetPosition().y, 2.0f, 1e-5f);
  platform.GetTransform().SetPosition(Vector3(3, 4, 0));
  Steps(1);
  EXPECT_NEAR(body.GetPosition().x, 3.0f, 1e-5f);
  EXPECT_NEAR(body.GetPosition().y, 4.0f, 1e-5f);
  // The world sees it there: a ray down from above meets it.
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray{Vector3(3, 10, 0), Vector3(0, -1, 0)}, hit, 20.0f));
  // The platform is 0.2 thick and centred at height 4, so its top face lies at 4.1.
  EXPECT_NEAR(hit.point.y, 4.1f, 1e-3f);
  EXPECT_EQ(hit.GetTransform(), &platform.GetTransform());
}

// Twenty moves of 0.05 bring the pusher to x = 1. The ball starts at 1.2 with no gravity or speed
// of its own, so only contact with the pusher can take it past 1.9.
TEST_F(RigidbodyTest, KinematicMovePushesDynamicBodies) {
  Entity& pusher = Box("pusher", Vector3(0, 0.5f, 0));
  auto& body = pusher.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  Entity& ball = Ball("ball", Vector3(1.2f, 0.5f, 0));
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  for (int i = 1; i <= 20; ++i) {
    // The target is given anew before each step. Small moves keep the pusher in contact with the
    // ball; one jump to the end would not test a steady push.
    body.MovePosition(Vector3(0.05f * static_cast<float>(i), 0.5f, 0));
    Steps(1);
  }
  EXPECT_NEAR(pusher.GetTransform().GetPosition().x, 1.0f, 1e-4f);
  EXPECT_GT(ball.GetTransform().GetPosition().x, 1.9f);
}

// The root has a body but no collider, and the collider sits on a child 2 units along x. After 50
// steps at speed 1 the child must be at z = 1, where the ray looks for it. The hit names the
// child's collider, but its rigidbody and transform are those of the root.
TEST_F(RigidbodyTest, CompoundBodyMovesItsChildCollidersAndHitsNameTheBody) {
  Entity& root = world.Create("root");
  root.GetTransform().SetPosition(Vector3(0, 10, 0));
  auto& body = root.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  Entity& arm = world.Create("arm", root);
  arm.GetTransform().SetLocalPosition(Vector3(2, 0, 0));
  arm.AddComponent<BoxCollider>();
  EXPECT_EQ(arm.GetComponent<BoxCollider>()->GetAttachedRigidbody(), &body);
  body.SetVelocity(Vector3(0, 0, 1));
  Steps(50);
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast(Ray{Vector3(2, 20, 1), Vector3(0, -1, 0)}, hit, 30.0f));
  EXPECT_EQ(hit.collider.Get(), arm.GetComponent<BoxCollider>());
  EXPECT_EQ(hit.rigidbody.Get(), &body);
  EXPECT_EQ(hit.GetTransform(), &root.GetTransform());
  EXPECT_NEAR(arm.GetTransform().GetPosition().z, 1.0f, 1e-3f);
}

// A collider belongs to the body above it in the hierarchy, and the change must show as soon as
// the parent is set, with no step in between.
TEST_F(RigidbodyTest, ReparentedColliderJoinsTheNewBody) {
  Entity& loose = Box("loose", Vector3(0, 5, 0));
  Entity& root = Ball("root", Vector3(3, 5, 0));
  auto& body = *root.GetComponent<Rigidbody>();
  body.SetUseGravity(false);
  EXPECT_EQ(loose.GetComponent<BoxCollider>()->GetAttachedRigidbody(), nullptr);
  loose.GetTransform().SetParent(&root.GetTransform());
  EXPECT_EQ(loose.GetComponent<BoxCollider>()->GetAttachedRigidbody(), &body);
  loose.GetTransform().SetParent(nullptr);
  EXPECT_EQ(loose.GetComponent<BoxCollider>()->GetAttachedRigidbody(), nullptr);
  // The box has left the root by now, so destroying the root must not take its collider away. The
  // ray still has to find it as a plain collider in the world.
  world.engine.DestroyNow(root);
  Steps(1);
  RaycastHit hit;
  EXPECT_TRUE(physics.Raycast(Ray{Vector3(0, 10, 0), Vector3(0, -1, 0)}, hit, 20.0f));
}

// At 400 units per second the bullet covers 8 units in a 0.02 s step, so discrete checks see it at
// 0 and then at 8 and miss the thin wall at 5. Continuous detection sweeps the path between and
// must keep it on the near side. Running both modes proves that the setup really is fast enough to
// tunnel.
TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::ContinuousDynamic}) {
    Entity& wall = Box("wall", Vector3(5, 0, 0), Vector3(0.05f, 10, 10));
    Entity& bullet = Ball("bullet", Vector3(0, 0, 0), 0.1f);
    auto& body = *bullet.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetCollisionDetectionMode(mode);
    body.SetVelocity(Vector3(400, 0, 0));
    Steps(3);
    if (mode == CollisionDetectionMode::Discrete) EXPECT_GT(bullet.GetTransform().GetPosition().x, 5.0f);
    else EXPECT_LT(bullet.GetTransform().GetPosition().x, 5.0f);
    world.engine.DestroyNow(wall);
    world.engine.DestroyNow(bullet);
  }
}

}  // namespace
}  // namespace pelorin::testing

namespace pelorin::testing {
namespace {

// A drifting ball (no gravity, no drag) falls asleep once its speed has stayed under its body's
// thresholds for Bullet's two seconds; at the default thresholds a slow drift keeps it awake.
TEST_F(RigidbodyTest, ABodySleepsBelowItsOwnThresholds) {
  // Thresholds are a linear and an angular speed; leaving them empty keeps the body's defaults.
  struct Case {
    const char* name;
    std::optional<std::pair<float, float>> thresholds;
    Vector3 velocity, spin;
    bool asleep;
  };
  // Both speeds have to be under their thresholds. With (0.5, 0.05) a drift of 0.2 may sleep, but
  // a spin of 0.2 keeps the body awake until the angular threshold is raised to 0.5 as well.
  const std::vector<Case> cases = {
      {"default, slow drift", std::nullopt, Vector3(0.2f, 0, 0), Vector3(0.0f), false},
      {"default, slower than 0.05", std::nullopt, Vector3(0.04f, 0, 0), Vector3(0.0f), true},
      {"linear 0.5", std::make_pair(0.5f, 0.05f), Vector3(0.2f, 0, 0), Vector3(0.0f), true},
      {"linear 0.5, spinning faster than the angular", std::make_pair(0.5f, 0.05f), Vector3(0.2f, 0, 0),
       Vector3(0, 0.2f, 0), false},
      {"both 0.5, spinning", std::make_pair(0.5f, 0.5f), Vector3(0.2f, 0, 0), Vector3(0, 0.2f, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entity& e = Ball(c.name, Vector3(0, 10, 0));
    auto& body = *e.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetAngularDrag(0.0f);
    if (c.thresholds) body.SetSleepThresholds(c.thresholds->first, c.thresholds->second);
    body.SetVelocity(c.velocity);
    body.SetAngularVelocity(c.spin);
    // 150 steps are 3 s, a full second more than the time a body must stay slow.
    Steps(150);
    EXPECT_EQ(body.IsSleeping(), c.asleep);
    world.engine.DestroyNow(e);
  }
  // A negative threshold is stored as zero, while the valid one beside it is kept as given.
  Entity& e = Ball("clamped", Vector3(0.0f));
  e.GetComponent<Rigidbody>()->SetSleepThresholds(-1.0f, 0.3f);
  EXPECT_EQ(e.GetComponent<Rigidbody>()->GetLinearSleepThreshold(), 0.0f);
  EXPECT_EQ(e.GetComponent<Rigidbody>()->GetAngularSleepThreshold(), 0.3f);
}

}  // namespace
}  // namespace pelorin::testing

namespace pelorin::testing {
namespace {

// Bodies made while a world runs keep their Bullet body in its pool, one beside the next, and give the
// room back when they go.
TEST_F(RigidbodyTest, BodiesLieSideBySideInTheWorldsPool) {
  const std::size_t before = physics.Pool()->SlotsInUse();
  Entity& a = Ball("a", Vector3(0, 5, 0));
  Entity& b = Ball("b", Vector3(2, 5, 0));
  EXPECT_EQ(physics.Pool()->SlotsInUse(), before + 2);
  const auto* first = reinterpret_cast<const std::byte*>(a.GetComponent<Rigidbody>()->NativeBody());
  const auto* second = reinterpret_cast<const std::byte*>(b.GetComponent<Rigidbody>()->NativeBody());
  // The pool may hand out its slots in either direction, so the gap is taken without regard to
  // sign.
  const auto apart = second > first ? second - first : first - second;
  EXPECT_LT(apart, 1024) << "neighbours, not pages apart";
  world.engine.DestroyNow(a);
  // The slot is counted after one more frame, so the test does not demand that the room is free as
  // soon as DestroyNow returns.
  world.Frames(1);
  EXPECT_EQ(physics.Pool()->SlotsInUse(), before + 1);
  // The old address is only compared, never read through, since its body is gone.
  Entity& c = Ball("c", Vector3(4, 5, 0));
  EXPECT_EQ(reinterpret_cast<const std::byte*>(c.GetComponent<Rigidbody>()->NativeBody()), first)
      << "the room given back is used again";
  Steps(10);
  EXPECT_LT(c.GetTransform().GetPosition().y, 5.0f) << "and the body in it falls like any other";
}

}  // namespace
}  // namespace pelorin::testing

// The components that hold, release, slow or reconfigure the rigidbodies and colliders of an entity.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "KitScene.h"
#include "LevelObjectScene.h"
#include "engine/cable/Cable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "level/ChildNumericRigidbodyHandler.h"
#include "level/LimitRigidbodyVelocity.h"
#include "level/SetCollisionDetectionForChildren.h"
#include "level/SwitchCollidersForChildren.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using LimitRigidbodyVelocityTest = LevelObjectScene;

TEST_F(LimitRigidbodyVelocityTest, SlowsAPartAboveTheLimitAndKeepsItsDirection) {
  settings->maxPartsVelocity = 10.0f;
  settings->partSlowDownFactor = 0.5f;
  struct Case {
    Vector3 velocity, after;
  } const cases[] = {
      {{0, 12, 16}, {0, 6, 8}},  // 20 is over the limit: halved, same way
      {{0, -6, 8}, {0, -6, 8}},  // 10 is not over it
      {{3, 0, 0}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(glm::length(c.velocity));
    Rigidbody& body = MakeBody("Part", {0, 0, 0}, false);
    body.GetEntity().AddComponent<LimitRigidbodyVelocity>();
    body.SetVelocity(c.velocity);
    // A second tick would change nothing in the first case, since (0, 6, 8) has length 10 and so
    // is not over the limit.
    world.Frame(0.02f);  // one physics tick
    ExpectNear(body.GetVelocity(), c.after, 1e-3f);
    // MakeBody puts a box collider at the origin for each case, so the old body has to go at once
    // or the next would overlap it.
    world.engine.DestroyNow(body.GetEntity());
  }
}

TEST_F(LimitRigidbodyVelocityTest, NamesTheCableOfTheSceneAndCopesWithoutABody) {
  Entity& rope = world.Create("Hook Rope");
  rope.AddComponent<Cable>();
  // This entity has no Rigidbody, and the component must get through three ticks without one.
  world.Create("Loose").AddComponent<LimitRigidbodyVelocity>();
  world.Frames(3, 0.02f);
  EXPECT_TRUE(world.Logged(LogLevel::Info, "Hook Rope"));
}

/// A rack of n boxes under one parent, each with a dynamic body.
class RackScene : public LevelObjectScene {
 protected:
  template <class T>
  T& Rack(int n, bool inactiveLast = false) {
    Entity& rack = world.Create("Rack");
    rack.SetActive(false);
    for (int i = 1; i <= n; ++i) {
      Entity& box = world.Create("Box" + std::to_string(i), rack);
      box.AddComponent<Rigidbody>();
      box.AddComponent<BoxCollider>();
      // The box switches off its own flag, so waking the rack later doesn't wake it.
      if (inactiveLast && i == n) box.SetActive(false);
    }
    T& component = rack.AddComponent<T>();
    rack.SetActive(true);
    return component;
  }
  // Writes one letter for each held body in order, 'k' for kinematic and 'd' for dynamic. It
  // dereferences each entry, so it can't be used once a held body has been destroyed.
  static std::string Kinematic(const ChildNumericRigidbodyHandler& handler) {
    std::string flags;
    for (const auto& body : handler.Rigidbodies()) flags += body->IsKinematic() ? 'k' : 'd';
    return flags;
  }
};

using ChildNumericRigidbodyHandlerTest = RackScene;

TEST_F(ChildNumericRigidbodyHandlerTest, HoldsEveryBodyAndLetsThatManyGoFromEitherEnd) {
  // The count is held to the number of bodies: 9 frees the four there are and -1 frees none. A
  // count of 2 frees Box1 and Box2, or Box3 and Box4 when taken from the top.
  struct Case {
    int count;
    bool fromTop;
    const char* flags;
  } const cases[] = {{0, false, "kkkk"}, {2, false, "ddkk"}, {2, true, "kkdd"}, {9, false, "dddd"}, {-1, true, "kkkk"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.fromTop ? " from the top" : ""));
    auto& handler = Rack<ChildNumericRigidbodyHandler>(4);
    // The boxes are built dynamic, so this shows that the handler takes hold of them as it wakes,
    // before any count is set.
    EXPECT_EQ(Kinematic(handler), "kkkk");
    handler._isFromTop = c.fromTop;
    std::vector<std::string> touched;
    handler.SetNonKinematicCount(c.count, [&](Rigidbody& body) { touched.push_back(body.GetEntity().GetName()); });
    EXPECT_EQ(Kinematic(handler), c.flags);
    // The flags hold four letters in each case, so counting 'd' over them gives the expected
    // number of calls, which is none for 0 and -1.
    EXPECT_EQ(static_cast<std::ptrdiff_t>(touched.size()), std::count(c.flags, c.flags + 4, 'd'))
        << "the action runs on each body let go";
    world.engine.DestroyNow(handler.GetEntity());
  }
}

TEST_F(ChildNumericRigidbodyHandlerTest, ABodyDestroyedOrAnInactiveChildIsPassedOver) {
  auto& handler = Rack<ChildNumericRigidbodyHandler>(3, true);
  ASSERT_EQ(handler.Rigidbodies().size(), 2u) << "the inactive child's body is not held";
  // Counts the children themselves, so the inactive one is included although its body isn't held.
  EXPECT_EQ(handler.ChildCount(), 3u);
  world.engine.DestroyNow(handler.GetTransform().GetChild(0).GetEntity());
  int calls = 0;
  handler.SetNonKinematicCount(2, [&](Rigidbody&) { ++calls; });
  // The destroyed body keeps its place in the list: a count of 2 covers that empty place and Box2,
  // so the action runs once and Box2 is still found at index 1.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(handler.Rigidbodies()[1]->IsKinematic());
}

using ChildrenToolsTest = RackScene;

TEST_F(ChildrenToolsTest, CollisionModeAndCollidersChangeOnActiveDescendantsOnly) {
  auto& modes = Rack<SetCollisionDetectionForChildren>(3, true);
  modes._collisionDetection = CollisionDetectionMode::ContinuousDynamic;
  // The mode is set after the rack has woken, so it has to be applied by calling Install.
  modes.Install();
  const auto& boxes = modes.GetTransform().Children();
  EXPECT_EQ(boxes[0]->GetEntity().GetComponent<Rigidbody>()->GetCollisionDetectionMode(),
            CollisionDetectionMode::ContinuousDynamic);
  // The third box is inactive and keeps the mode it had, though its siblings change.
  EXPECT_EQ(boxes[2]->GetEntity().GetComponent<Rigidbody>()->GetCollisionDetectionMode(),
            CollisionDetectionMode::Discrete);

  auto& switcher = modes.GetEntity().AddComponent<SwitchCollidersForChildren>();
  // Colliders begin enabled, so switching off comes first; starting with on would show no change.
  switcher._isOn = false;
  switcher.SwitchColliders();
  EXPECT_FALSE(boxes[1]->GetEntity().GetComponent<BoxCollider>()->IsEnabled());
  // The inactive box is passed over here too, so its collider stays enabled.
  EXPECT_TRUE(boxes[2]->GetEntity().GetComponent<BoxCollider>()->IsEnabled());
  switcher._isOn = true;
  switcher.SwitchColliders();
  EXPECT_TRUE(boxes[1]->GetEntity().GetComponent<BoxCollider>()->IsEnabled());
}

using PhysicsHelpersFileTest = ComponentFileTest;

// The collision mode is given as a word and must come out as the enum value.
// LimitRigidbodyVelocity has no fields here, so its entry shows only that the type is known by
// that name.
TEST_F(PhysicsHelpersFileTest, LoadTheirFieldsByName) {
  Load(R"({"entities": [{"name": "Rack", "components": [
    {"type": "ChildNumericRigidbodyHandler", "fields": {"_isFromTop": true}},
    {"type": "Qorra.SetCollisionDetectionForChildren", "fields": {"_collisionDetection": "Continuous"}},
    {"type": "Qorra.SwitchCollidersForChildren", "fields": {"_isOn": true}},
    {"type": "Qorra.Utils.LimitRigidbodyVelocity"}]}]})");
  EXPECT_TRUE(Get<ChildNumericRigidbodyHandler>("Rack")._isFromTop);
  EXPECT_EQ(Get<SetCollisionDetectionForChildren>("Rack")._collisionDetection, CollisionDetectionMode::Continuous);
  EXPECT_TRUE(Get<SwitchCollidersForChildren>("Rack")._isOn);
}

}  // namespace
}  // namespace pelorin::testing

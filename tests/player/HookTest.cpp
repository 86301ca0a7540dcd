#include "player/Hook.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/MainCameraMark.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

using pelorin::engine::Vector2;
using pelorin::engine::Vector3;

constexpr int kLayer = 9;

// Side on: the camera looks along +x at the agent at the origin; things to hook stand along +z.
class HookTest : public ::testing::Test {
 protected:
  HookTest() {
    world.GetEngine().GetInput().SetScreenSize({540, 960});
    Physics::SetGravity({0, 0, 0});
    Entity& cam = world.Create("Camera");
    cam.GetTransform().SetPosition({-30, 0, 4});
    cam.GetTransform().LookAt({0, 0, 4});
    camera = &cam.AddComponent<Camera>();
    cam.AddComponent<MainCameraMark>();

    agent = &world.Create("Agent");
    agent->SetActive(false);
    hand = &world.Create("Hand", *agent);
    head = &world.Create("Head", *agent);
    Entity& reach = world.Create("Reach");
    ik = &reach.AddComponent<IKTarget>();
    hook = &agent->AddComponent<Hook>();
    hook->_target = Ref<IKTarget>(ik);
    hook->_handMoveTime = 0.1f;
    hook->_movedPoint = Ref<Transform>(&agent->GetTransform());
    hook->_layerMask = kLayer;
    rope = &agent->AddComponent<LineRenderer>();
    hook->_ropeRenderer = Ref<LineRenderer>(rope);
    hook->_maximumReach = 20;
    hook->_playerSpeed = 10;
    hook->_lineStartPoint = Ref<Entity>(hand);
    hook->_hookSpawnPoint = Ref<Transform>(&hand->GetTransform());
    hook->_theHook = Ref<Entity>(head);
    hook->_hookTravelSpeed = 15;
    fake = &hand->AddComponent<MeshRenderer>();
    hook->_fakeHookRenderer = Ref<MeshRenderer>(fake);
    agent->SetActive(true);
    world.Frame();
  }

  Entity& Block(const std::string& name, const Vector3& at, int layer, const Vector3& size = {1, 1, 1}) {
    Entity& e = world.Create(name);
    e.SetLayer(layer);
    e.GetTransform().SetPosition(at);
    e.AddComponent<BoxCollider>().SetSize(size);
    return e;
  }
  void Tap(const Vector3& at) {
    const Vector3 s = camera->WorldToScreenPoint(at);
    world.PointerDown({s.x, s.y});
    world.Frame();
    world.PointerUp({s.x, s.y});
    world.Frame();
  }
  /// Runs frames until the hook reaches `state`, at most `seconds`; false when it never does.
  bool RunUntil(HookState state, double seconds) {
    for (double t = 0; t < seconds; t += pelorin::testing::TestWorld::kFrame) {
      if (hook->GetState() == state) return true;
      world.Frame();
    }
    return hook->GetState() == state;
  }

  pelorin::testing::TestWorld world;
  Camera* camera = nullptr;
  Entity* agent = nullptr;
  Entity* hand = nullptr;
  Entity* head = nullptr;
  IKTarget* ik = nullptr;
  Hook* hook = nullptr;
  LineRenderer* rope = nullptr;
  MeshRenderer* fake = nullptr;
};

TEST_F(HookTest, IdleAtFirstWithTheHookInTheHand) {
  EXPECT_EQ(hook->GetState(), HookState::Idle);
  EXPECT_FALSE(head->IsActiveSelf());
  EXPECT_FALSE(rope->IsEnabled());
  EXPECT_TRUE(fake->IsEnabled());
}

TEST_F(HookTest, ATapFliesTheHeadThereThenReelsTheAgentIn) {
  Block("Ledge", {0, 0, 6}, kLayer);
  Tap({0, 0, 6});
  ASSERT_EQ(hook->GetState(), HookState::Move);
  // The hook hits where the line from the hand to the ledge's pivot meets it: its near face.
  EXPECT_NEAR(hook->GetHit().point.z, 5.5f, 1e-3f);
  EXPECT_TRUE(head->IsActiveSelf());
  EXPECT_TRUE(rope->IsEnabled());
  EXPECT_FALSE(fake->IsEnabled());
  EXPECT_EQ(ik->GetTransform().GetPosition(), hook->GetHit().point);
  world.RunFor(0.15);
  EXPECT_NEAR(ik->positionWeight, 1.0f, 1e-4f);
  // The head leaves from the hand and flies at 15 units a second: 5.5 units take about 0.37 s.
  EXPECT_GT(head->GetTransform().GetPosition().z, 0.5f);
  // The rope is drawn at the start of the tick, before the head moves on: one step behind it.
  EXPECT_EQ(rope->GetPosition(0), hand->GetTransform().GetPosition());
  EXPECT_NEAR(head->GetTransform().GetPosition().z - rope->GetPosition(1).z, 15.0f / 60.0f, 1e-3f);

  ASSERT_TRUE(RunUntil(HookState::DropProp, 0.4));
  EXPECT_FALSE(head->IsActiveSelf());
  const float agentZ = agent->GetTransform().GetPosition().z;
  world.Frame();
  EXPECT_NEAR(agent->GetTransform().GetPosition().z - agentZ, 10.0f / 60.0f, 1e-3f);
  EXPECT_EQ(rope->GetPosition(1), hook->GetHit().point);

  // Arrival is within the square root of 0.1 of the point.
  ASSERT_TRUE(RunUntil(HookState::Idle, 1.0));
  const Vector3 d = agent->GetTransform().GetPosition() - hook->GetHit().point;
  EXPECT_LT(glm::dot(d, d), 0.1f);
  EXPECT_FALSE(rope->IsEnabled());
  EXPECT_TRUE(fake->IsEnabled());
  world.RunFor(0.15);
  EXPECT_NEAR(ik->positionWeight, 0.0f, 1e-4f);
}

struct MissCase {
  const char* what;
  int layer;
  Vector3 at;
};

TEST_F(HookTest, TapsThatCannotBeHookedLeaveItIdle) {
  const MissCase cases[] = {
      {"another layer", kLayer + 1, {0, 0, 6}},
      {"beyond the reach", kLayer, {0, 0, 25}},
      {"empty sky", -1, {0, 5, 6}},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.what);
    Entity* e = c.layer >= 0 ? &Block("Thing", c.at, c.layer) : nullptr;
    Tap(c.at);
    EXPECT_EQ(hook->GetState(), HookState::Idle);
    EXPECT_FALSE(head->IsActiveSelf());
    if (e) world.GetEngine().DestroyNow(*e);
  }
}

TEST_F(HookTest, TheReachRayMayEndOnAnotherObjectOfTheLayer) {
  // A tall post of the layer stands between the hand and the tapped ledge, above the camera's line of
  // sight to the ledge's top but across the hand's line to its pivot.
  Block("Ledge", {0, 2, 8}, kLayer);
  Block("Post", {0, 0, 4}, kLayer, {1, 2, 0.4f});
  Tap({0, 2.4f, 8});
  ASSERT_EQ(hook->GetState(), HookState::Move);
  EXPECT_NEAR(hook->GetHit().point.z, 3.8f, 1e-3f);
}

TEST_F(HookTest, ATapWhileTheHookIsOutIsIgnored) {
  Block("Near", {0, 0, 6}, kLayer);
  Block("Far", {0, 3, 10}, kLayer);
  Tap({0, 0, 6});
  ASSERT_EQ(hook->GetState(), HookState::Move);
  const Vector3 point = hook->GetHit().point;
  Tap({0, 3, 10});
  EXPECT_EQ(hook->GetHit().point, point);
}

}  // namespace

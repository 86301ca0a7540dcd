// TransformHook and PlayerHook: following a transform on chosen axes with a kept offset, in the tick
// the hook names, and letting go of themselves when the target is gone.
#include "player/TransformHook.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Entity.h"
#include "player/Player.h"
#include "player/PlayerHook.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The fixture puts the target at (1, 2, 3) and the intended parent at (0, 10, 0). A follower
// placed at (2, 3, 4) therefore starts with an offset of (1, 1, 1), which is what the expected
// values below add.
class TransformHookTest : public ::testing::Test {
 protected:
  TransformHookTest() {
    target = &world.Create("Target").GetTransform();
    target->SetPosition({1, 2, 3});
    parent = &world.Create("Parent").GetTransform();
    parent->SetPosition({0, 10, 0});
  }
  /// A follower below `parent` at world `at`, wired before it comes alive as a loaded one is.
  TransformHook& Follower(const Vector3& at, const std::function<void(TransformHook&)>& wire = {}) {
    // The entity is switched off before the hook is added, so the hook does not come alive with
    // default fields; the SetActive(true) at the end does that once wiring is done.
    Entity& e = world.Create("Follower", parent->GetEntity());
    e.GetTransform().SetPosition(at);
    e.SetActive(false);
    auto& hook = e.AddComponent<TransformHook>();
    // The target is set before wire runs, so a test's wiring sees it and may still replace it. It
    // is read from the member at call time, so a test can swap the member between calls.
    hook.target = Ref<Transform>(target);
    if (wire) wire(hook);
    e.SetActive(true);
    return hook;
  }
  TestWorld world;
  Transform* target = nullptr;
  Transform* parent = nullptr;
};

// The offset is follower minus target at the first frame. With height only, y becomes 7 + 1 = 8
// while x and z stay at the follower's own 2 and 4. An axis value acts as a switch, not a weight:
// 0.995 follows fully and 0.98 not at all.
TEST_F(TransformHookTest, FollowsTheChosenAxesWithTheOffsetItHadAtTheFirstFrame) {
  struct Case {
    const char* name;
    Vector3 axes;
    bool keepOffset;
    Vector3 expected;  // after the target moves to (5, 7, 9)
  } cases[] = {
      {"every axis", {1, 1, 1}, true, {5 + 1, 7 + 1, 9 + 1}},
      {"height only", {0, 1, 0}, true, {2, 7 + 1, 4}},
      {"within 0.01 of 1 counts", {0.995f, 0, 1.009f}, true, {5 + 1, 3, 9 + 1}},
      {"0.98 does not", {0.98f, 0.98f, 0.98f}, true, {2, 3, 4}},
      {"no kept offset", {1, 1, 1}, false, {5, 7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left the target at (5, 7, 9). Without this reset the next follower would
    // start with an offset of (-3, -4, -5).
    target->SetPosition({1, 2, 3});
    TransformHook& hook = Follower({2, 3, 4}, [&c](TransformHook& h) {
      h._followAxes = c.axes;
      h.useInitialSwift = c.keepOffset;
      h.hookRotation = false;
    });
    // This frame lets the hook start and take its offset, so the target may move only after it.
    world.Frame();
    EXPECT_EQ(hook.GetTransform().GetParent(), nullptr) << "unparented when the target was set";
    target->SetPosition({5, 7, 9});
    world.Frame();
    ExpectNear(hook.GetTransform().GetPosition(), c.expected, 1e-5f);
    // Each case builds its own follower, so the old one is removed at once instead of going on
    // following the target that the next case moves.
    world.GetEngine().DestroyNow(hook.GetEntity());
  }
}

TEST_F(TransformHookTest, CopiesTheRotationAndSettingNoTargetChangesNothing) {
  // The default detaches the follower, as the test above shows, so the flag has to be cleared
  // before the hook starts for the parent to stay.
  TransformHook& hook = Follower({2, 3, 4}, [](TransformHook& h) { h.deattachParentOnStart = false; });
  world.Frame();
  EXPECT_EQ(hook.GetTransform().GetParent(), parent) << "kept its parent";
  target->SetEulerAngles({0, 90, 0});
  // The null comes after the target has turned and before the next frame. The rotation can match
  // below only if the hook still holds the old target.
  hook.SetTarget(nullptr);
  world.Frame();
  EXPECT_TRUE(hook.HasTarget());
  // The inverse of one rotation times the other is what is left between them, so an angle near
  // zero means that they agree.
  EXPECT_LT(glm::angle(glm::inverse(target->GetRotation()) * hook.GetTransform().GetRotation()), 1e-3f);
}

TEST_F(TransformHookTest, ATargetGoneDestroysTheFollowerInTheNextTickOfItsKindOnly) {
  struct Case {
    const char* name;
    UpdateType tick;
  } cases[] = {{"frame tick", UpdateType::FrameTick},
               {"physics tick", UpdateType::PhysicsTick},
               {"late frame tick", UpdateType::LateFrameTick}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case destroyed its target, so a new one goes into the member before Follower
    // reads it.
    target = &world.Create("Target").GetTransform();
    TransformHook& hook = Follower({0, 0, 0}, [&c](TransformHook& h) { h._updateType = c.tick; });
    // The hook reference is no use once its entity is destroyed. The Ref can still be tested then,
    // and turns false when the entity is gone.
    const Ref<Entity> follower(&hook.GetEntity());
    world.Frame(0.02f);
    // Destroy is deferred to the end of the frame, unlike DestroyNow. The follower still finds its
    // target during the next frame, and notices the loss only in the frame after that.
    world.GetEngine().Destroy(target->GetEntity());
    world.Frame(0.02f);  // the target goes at the end of this frame
    ASSERT_TRUE(follower);
    if (c.tick == UpdateType::PhysicsTick) {
      world.Frame(0.001f);  // too short for a physics step: no physics tick, so it stays
      EXPECT_TRUE(follower);
    }
    // A 0.02 s frame is long enough for a physics step as well, so whichever tick the case names
    // runs here and the follower goes.
    world.Frame(0.02f);
    EXPECT_FALSE(follower);
  }
  // With destroyOnParentNull off the follower stays, and stays put.
  target = &world.Create("Target").GetTransform();
  TransformHook& kept = Follower({4, 4, 4}, [](TransformHook& h) { h.destroyOnParentNull = false; });
  world.Frame();
  world.GetEngine().Destroy(target->GetEntity());
  world.Frames(3);
  ASSERT_TRUE(Ref<Entity>(&kept.GetEntity()));
  ExpectNear(kept.GetTransform().GetPosition(), {4, 4, 4}, 1e-5f);
}

TEST_F(TransformHookTest, ASmoothedFollowerClosesOnTheGoalWithoutOvershooting) {
  // The follower starts exactly on the target, so its offset is zero and its goal after the move
  // is x = 11 itself.
  TransformHook& hook = Follower({1, 2, 3}, [](TransformHook& h) { h.followSmoothness = 0.2f; });
  world.Frame();
  target->SetPosition({11, 2, 3});
  // This is the follower's starting x, so the first pass also checks that it does not move
  // backwards.
  float last = 1.0f;
  for (int frame = 0; frame < 120; ++frame) {
    world.Frame();
    const float x = hook.GetTransform().GetPosition().x;
    EXPECT_GE(x, last - 1e-5f) << "frame " << frame;
    EXPECT_LE(x, 11.0f + 1e-4f) << "frame " << frame;
    if (frame == 0) {
      // The way from 1 to 11 has its middle at 6, so the first frame must cover less than half of
      // it.
      EXPECT_LT(x, 6.0f) << "not there at once";
    }
    last = x;
  }
  EXPECT_NEAR(last, 11.0f, 1e-2f);
}

TEST_F(TransformHookTest, APlayerHookFollowsThePlayerKeepingTheOffsetOfItsFirstFrame) {
  Entity& player = world.Create("Player");
  player.GetTransform().SetPosition({0, 1, 0});
  player.AddComponent<Player>();
  Entity& shadow = world.Create("Shadow");
  // The offset from the player is (0, 0.1, 0.5) - (0, 1, 0) = (0, -0.9, 0.5). With the player at
  // (3, 5, -2) the shadow belongs at (3, 4.1, -1.5).
  shadow.GetTransform().SetPosition({0, 0.1f, 0.5f});
  auto& hook = shadow.AddComponent<PlayerHook>();
  world.Frame();
  // The test never assigns a target; the hook has found the player by itself by the end of its
  // first frame.
  EXPECT_EQ(hook.target.Get(), &player.GetTransform());
  player.GetTransform().SetPosition({3, 5, -2});
  world.Frame();
  ExpectNear(shadow.GetTransform().GetPosition(), Vector3(3, 5, -2) + Vector3(0, -0.9f, 0.5f), 1e-5f);
}

class TransformHookFileTest : public ComponentFileTest {};

TEST_F(TransformHookFileTest, FieldsComeFromTheFileByTheirNames) {
  // The target is given by its file id, 1. With the height axis alone the kept offset is 1 - 5 =
  // -4, so a target at y = 8 puts the follower at 4 while x and z stay 1. The smoothness of -1
  // must not delay this, since one frame after the move has to be enough.
  Load(R"({"entities": [{"id": 1, "name": "Target", "pose": {"position": [0, 5, 0]}},
    {"name": "Follower", "pose": {"position": [1, 1, 1]}, "components": [{"type": "Qorra.Common.TransformHook",
      "fields": {"target": 1, "hookRotation": false, "_followAxes": [0, 1, 0], "followSmoothness": -1,
                 "_updateType": "LateFrameTick", "destroyOnParentNull": false}}]}]})");
  auto& hook = Get<TransformHook>("Follower");
  EXPECT_EQ(hook._updateType, UpdateType::LateFrameTick);
  EXPECT_FALSE(hook.destroyOnParentNull);
  world->Frame();
  Find("Target").GetTransform().SetPosition({9, 8, 7});
  world->Frame();
  ExpectNear(Find("Follower").GetTransform().GetPosition(), {1, 8 - 4, 1}, 1e-5f);
}

}  // namespace
}  // namespace pelorin::testing

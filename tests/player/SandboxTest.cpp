// The sandbox scene played headless by its shipped input script: the agent swings along every anchor,
// pulls an enemy's arm to the hand and throws it, and that enemy (only that one) is killed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "core/GameStateMachine.h"
#include "core/HookProp.h"
#include "core/UnhookProp.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CommonLazyFacade.h"
#include "grabbables/ThrowableEnemy.h"
#include "player/HookSwitcher.h"
#include "player/InputScript.h"
#include "player/MyHook.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

using pelorin::engine::Vector3;

class SandboxTest : public ::testing::Test {
 protected:
  // The input, physics and camera parts are set up before the scene is loaded into the engine. A
  // missing scene throws, which makes gtest fail the test instead of running it on an empty world.
  SandboxTest() {
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(world.ActiveScene(), "Sandbox")) throw std::runtime_error("no Sandbox scene");
  }

  Entity& Named(const std::string& name) {
    // A misspelt or missing name ends the test with that name in the message, where a null result
    // would crash at the first use.
    Entity* e = InputScript::FindEntity(name, world.GetEngine());
    if (!e) throw std::runtime_error("the sandbox has no " + name);
    return *e;
  }
  // The component is not checked for null, so the name must belong to an entity that carries a
  // ThrowableEnemy.
  ThrowableEnemy& Enemy(const std::string& name) { return *Named(name).GetComponent<ThrowableEnemy>(); }

  pelorin::testing::TestWorld world;
};

TEST_F(SandboxTest, TheShippedScriptSwingsAlongEveryAnchorAndKillsTheEnemyItThrows) {
  Engine& engine = world.GetEngine();
  // The script runs as an engine module, so the frames stepped below play its input and the test
  // sends none itself.
  auto& script = engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("SandboxRun")));

  Entity& agent = Named("PlayerRig/Agent");
  auto* switcher = agent.GetComponent<HookSwitcher>();
  ASSERT_NE(switcher, nullptr);
  const std::vector<std::string> anchors = {"Anchor_1", "Anchor_2", "Anchor_3", "Anchor_4",
                                            "Anchor_5", "Anchor_6", "Anchor_7"};

  // Which anchor each anchor shot went to: the one nearest to the cable point when the shot fired.
  std::vector<std::string> anchored;
  std::vector<std::string> hands;
  for (MyHook* hook : {switcher->_leftHook.Get(), switcher->_rightHook.Get()}) {
    hook->OnHook.Add([&, hook](MyHook*, bool switchHook) {
      // A false flag means a prop shot, which has no anchor to record; the enemy's arm is fetched
      // that way.
      if (!switchHook) return;
      const Vector3 point = hook->_point->GetTransform().GetPosition();
      std::string nearest;
      // Also the greatest distance that counts as a match: with no anchor within 2.5 units the
      // name stays empty, and the comparison with the anchor list fails.
      float best = 2.5f;
      for (const std::string& a : anchors)
        if (const float d = glm::distance(Named(a).GetTransform().GetPosition(), point); d < best) {
          best = d;
          nearest = a;
        }
      anchored.push_back(nearest);
      if (std::getenv("SANDBOX_TRACE"))
        std::printf("shot %s at (%5.2f %5.2f %6.2f) %s\n", hook->GetEntity().GetName().c_str(), point.x, point.y,
                    point.z, nearest.c_str());
      hands.push_back(hook->GetEntity().GetName());
    });
  }

  auto& first = Enemy("Enemy_1");
  auto& second = Enemy("Enemy_2");
  auto* machine = CommonLazyFacade::_stateMachine();
  const bool trace = std::getenv("SANDBOX_TRACE") != nullptr;
  // The frame in which the throw was first seen; -1 means that it has not happened yet.
  int thrownAt = -1;
  for (int frame = 0; frame < 600; ++frame) {
    world.Frame();
    // The sign test makes this run once, in the first frame after the UnhookProp count rises. The
    // enemy must still be alive then, since the throw alone does not kill it.
    if (thrownAt < 0 && machine->Count<UnhookProp>() > 0) {
      thrownAt = frame;
      EXPECT_FALSE(first.IsKilled()) << "alive until the end of the thrown part's drop phase";
    }
    if (thrownAt < 0) {
      // Checked in each frame up to the throw, so an early death is reported with its frame. After
      // the throw the enemies are looked at again when the loop has ended.
      ASSERT_FALSE(first.IsKilled()) << "frame " << frame;
      ASSERT_FALSE(second.IsKilled()) << "frame " << frame;
    }
    if (trace && frame % 10 == 0) {
      const Vector3 p = agent.GetTransform().GetPosition();
      std::printf("%3d agent (%5.2f %5.2f %6.2f) L %d R %d arm (%5.2f %6.2f) killed %d %d\n", frame, p.x, p.y, p.z,
                  static_cast<int>(switcher->_leftHook->GetState()), static_cast<int>(switcher->_rightHook->GetState()),
                  Named("Enemy_1/ArmL").GetTransform().GetPosition().y,
                  Named("Enemy_1/ArmL").GetTransform().GetPosition().z, first.IsKilled(), second.IsKilled());
    }
  }
  EXPECT_TRUE(script.IsDone());
  EXPECT_EQ(anchored, anchors) << "one anchor shot per anchor, in order";
  // Compares each anchor shot with the one before it, so it starts at index 1. With no shots it
  // checks nothing, but the anchor list above has then failed already.
  for (std::size_t i = 1; i < hands.size(); ++i) EXPECT_NE(hands[i], hands[i - 1]) << "hand over hand";
  EXPECT_EQ(machine->Count<HookProp>(), 1);
  // The sentinel -1 would show that no throw was seen in the 600 frames.
  ASSERT_GE(thrownAt, 0) << "the arm was thrown";
  EXPECT_TRUE(first.IsKilled());
  EXPECT_FALSE(second.IsKilled());
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

// The shipped rig's aim marker, pressed and held on a flat anchor and on a prop with the agent standing
// near them: it shows where the cable point is, and follows the point as the finger slides.
TEST_F(SandboxTest, TheAimMarkerShowsAtTheCablePointWhileAiming) {
  struct Case {
    const char* target;
    Vector3 pressed, slidTo;  // world offsets from the target's position
  };
  // Sliding on the anchor covers {0, 1.1, 1.0}, a distance of about 1.49, which the cable point
  // must follow within 0.2. The box is held without sliding, so its point must stay within 0.2 of
  // where it was.
  const Case cases[] = {{"Anchors/Anchor_5", {0, -0.5f, -0.5f}, {0, 0.6f, 0.5f}}, {"Box", {0, 0, 0}, {0, 0, 0}}};
  Engine& engine = world.GetEngine();
  Entity& agent = Named("PlayerRig/Agent");
  MyHook& hook = *agent.GetComponent<HookSwitcher>()->_leftHook;
  agent.GetTransform().SetPosition({0, 1, 30});
  // Ninety frames let the agent and the camera settle after the jump, because the screen positions
  // below depend on where the camera is.
  world.Frames(90);
  // Turns a named entity plus a world offset into a screen position. If that cannot be done, the
  // result is (-1, -1), outside the screen, and the checks after the press catch it.
  auto screenOf = [&](const std::string& target, const Vector3& offset) {
    return InputScript::Resolve({Vector2(0.0f), target, offset}, engine).value_or(Vector2(-1.0f));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    world.PointerDown(screenOf(c.target, c.pressed));
    world.Frame();
    ASSERT_NE(hook.GetHookTarget(), nullptr);
    ASSERT_EQ(&hook.GetHookTarget()->GetEntity(), &Named(c.target)) << "the press lands on the target";
    Entity& marker = hook._endPointModel->GetEntity();
    const Transform& point = hook._point->GetTransform();
    // A copy of the position at the press, while point is a reference that keeps following the
    // live transform; the slide is measured between the two.
    const Vector3 pressedAt = point.GetPosition();
    EXPECT_TRUE(marker.IsActiveInHierarchy());
    EXPECT_LT(glm::distance(marker.GetTransform().GetPosition(), pressedAt), 1e-3f);
    world.PointerMove(screenOf(c.target, c.slidTo));
    world.Frame();
    EXPECT_LT(glm::distance(marker.GetTransform().GetPosition(), point.GetPosition()), 1e-3f);
    EXPECT_NEAR(glm::distance(point.GetPosition(), pressedAt), glm::distance(c.pressed, c.slidTo), 0.2f);
    // Let go over the empty sky above.
    world.PointerUp(screenOf(c.target, {0, 30, 0}));
    world.Frame();
    // Clears the cable and the marker, so the next target starts without what this one left and
    // has to show the marker by its own press.
    hook.Reset();
    hook.HideModel();
  }
}

}  // namespace

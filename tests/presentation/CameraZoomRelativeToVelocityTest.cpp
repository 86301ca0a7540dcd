/*
 * Checks how a virtual camera's distance follows the speed of a tracked rigidbody. Each test loads
 * a rig of state machine, agent and camera, sets the agent's speed and runs frames until the
 * distance can be compared with a hand-computed value. The speed maps linearly to a target
 * distance, and each update closes a fixed share of the gap to it. Hooking a prop can add further
 * distance, and a level offset is added on top. The settings object is shared with the component,
 * so tests change it before loading the rig.
 */
#include "presentation/CameraZoomRelativeToVelocity.h"

#include <gtest/gtest.h>

#include "core/GameStateMachine.h"
#include "core/GameplaySettings.h"
#include "core/HookProp.h"
#include "core/UnhookProp.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A camera whose distance follows the agent's speed: 20 units at 2 u/s or slower, 30 at 12 u/s or faster.
class CameraZoomTest : public ComponentFileTest {
 protected:
  // Overwrites the loaded settings with round numbers, so that the expected distances do not
  // depend on the asset. Without gravity the agent keeps exactly the speed a test gives it.
  CameraZoomTest() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->zoomRelativeToVelocity = {{2.0f, 12.0f}, {20.0f, 30.0f}, 0.5f};
    settings->additionalZoomOnHookProp = 3.0f;
    Physics::SetGravity({0, 0, 0});
  }
  // The fixture has edited the shared settings, so it drops them here to keep the edits from
  // reaching later tests.
  ~CameraZoomTest() override { GameplaySettings::Forget(); }

  // Builds the scene text from the options under test. Without withTarget the agent has a body but
  // nothing for the camera component to track.
  void LoadRig(const std::string& updateType, bool hookOnProp, float offset, bool withTarget = true) {
    Load(R"({"entities": [
      {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine"}]},
      {"name": "Agent", "components": [{"type": "Pelorin.Rigidbody", "fields": {"_useGravity": false}})" +
         std::string(withTarget ? R"(, {"type": "VelocityToZoomTrackingTarget"})" : "") + R"(]},
      {"name": "Cam", "components": [
        {"type": "Pelorin.VirtualCamera", "fields": {"_cameraDistance": 20}},
        {"type": "Qorra.CameraZoomRelativeToVelocity", "fields": {"_updateType": ")" +
         updateType + R"(", "_hookOnProp": )" + (hookOnProp ? "true" : "false") + R"(, "_customLevelZoomOffset": )" +
         std::to_string(offset) + R"(}}]}
    ]})");
  }
  /// A new world for the next case of a table.
  void Fresh() {
    // The old world is destroyed before the new one is built; assigning directly would have both
    // alive at once. References taken from the old world are invalid afterwards.
    world.reset();
    world = std::make_unique<TestWorld>();
  }
  void SetSpeed(float speed) { Get<Rigidbody>("Agent").SetVelocity({0, 0, speed}); }
  float Distance() { return Get<VirtualCamera>("Cam").GetCameraDistance(); }
  GameStateMachine& Machine() { return Get<GameStateMachine>("Machine"); }

  GameplaySettings* settings = nullptr;
};

struct SpeedCase {
  float speed;
  float settled;
};

// At 7 u/s the target is 20 + (7 - 2) / (12 - 2) * 10 = 25. Halving a gap of 10 brings it under
// 1e-3 after 14 updates, so 60 frames are ample.
TEST_F(CameraZoomTest, SettlesAtTheDistanceForTheSpeedWithinTheRange) {
  for (const SpeedCase c : {SpeedCase{0.0f, 20.0f}, SpeedCase{2.0f, 20.0f}, SpeedCase{7.0f, 25.0f},
                            SpeedCase{12.0f, 30.0f}, SpeedCase{40.0f, 30.0f}}) {
    Fresh();
    LoadRig("FrameTick", false, 0.0f);
    SetSpeed(c.speed);
    world->Frames(60);
    EXPECT_NEAR(Distance(), c.settled, 1e-3f) << "at " << c.speed << " u/s";
  }
}

// From 20 towards 30 with a share of 0.5, one update gives 25 and a second gives 27.5. The share
// applies per update and is not scaled by the frame's length.
TEST_F(CameraZoomTest, ClosesTheShareLerpTimeOfTheGapOncePerUpdateOfItsTick) {
  struct TickCase {
    const char* updateType;
    float afterOneFrame;  // one frame of 0.04 s holds two physics ticks
  };
  for (const TickCase c :
       {TickCase{"FrameTick", 25.0f}, TickCase{"LateFrameTick", 25.0f}, TickCase{"PhysicsTick", 27.5f}}) {
    Fresh();
    LoadRig(c.updateType, false, 0.0f);
    SetSpeed(12.0f);
    world->Frame(0.04f);
    EXPECT_NEAR(Distance(), c.afterOneFrame, 1e-3f) << c.updateType;
  }
}

// The offset enters again with each update, so it is magnified by 1 / lerpTime: an offset of 1 at
// 0.1 moves the settled distance by 10, from 25 to 35. The first update goes from 20 to 20 + 0.5 +
// 1 = 21.5.
TEST_F(CameraZoomTest, TheLevelOffsetIsAddedAfterTheSmoothing) {
  settings->zoomRelativeToVelocity.lerpTime = 0.1f;
  LoadRig("FrameTick", false, 1.0f);
  SetSpeed(7.0f);
  world->Frames(400);
  // d = d + 0.1 (25 - d) + 1 settles where 0.1 (d - 25) = 1.
  EXPECT_NEAR(Distance(), 35.0f, 1e-2f);
}

TEST_F(CameraZoomTest, HookingAPropPullsFurtherUntilASecondAfterTheThrow) {
  LoadRig("FrameTick", true, 0.0f);
  SetSpeed(2.0f);
  world->Frames(30);
  EXPECT_NEAR(Distance(), 20.0f, 1e-3f);

  Machine().Push<HookProp>();
  EXPECT_TRUE(world->Logged(LogLevel::Info, "HookProp"));
  Machine().Push<HookProp>(true);
  world->Frames(40);
  EXPECT_NEAR(Distance(), 23.0f, 1e-3f) << "a second hook adds nothing more";

  Machine().Push<UnhookProp>();
  world->RunFor(0.9);
  EXPECT_NEAR(Distance(), 23.0f, 1e-3f) << "still framing the throw";
  // 1.7 s after the throw: the extra 3 units ended at 1 s, and the rest of the time lets the
  // smoothing return to 20.
  world->RunFor(0.8);
  EXPECT_NEAR(Distance(), 20.0f, 1e-3f);
}

// The second hook comes 0.5 s after the throw and does not cancel the end already under way. At
// 1.1 s after the throw the extra distance is therefore zero, although a prop is hooked.
TEST_F(CameraZoomTest, AHookWithinTheSecondAfterAThrowEndsWithoutTheExtraDistance) {
  LoadRig("FrameTick", true, 0.0f);
  SetSpeed(2.0f);
  Machine().Push<HookProp>();
  world->Frames(10);
  Machine().Push<UnhookProp>();
  world->RunFor(0.5);
  Machine().Push<HookProp>();
  world->RunFor(0.6);
  EXPECT_FLOAT_EQ(Get<CameraZoomRelativeToVelocity>("Cam").ZoomOnHookProp(), 0.0f);
}

TEST_F(CameraZoomTest, WithoutHookOnPropHooksChangeNothing) {
  LoadRig("FrameTick", false, 0.0f);
  Machine().Push<HookProp>();
  world->Frames(30);
  EXPECT_FLOAT_EQ(Get<CameraZoomRelativeToVelocity>("Cam").ZoomOnHookProp(), 0.0f);
  EXPECT_FALSE(world->Logged(LogLevel::Info, "HookProp"));
}

TEST_F(CameraZoomTest, WithoutATrackingTargetTheDistanceStaysAndTheSetupIsReported) {
  LoadRig("FrameTick", false, 0.0f, false);
  world->Frames(10);
  EXPECT_FLOAT_EQ(Distance(), 20.0f);
  EXPECT_TRUE(world->log.Contains(LogLevel::Error, "the scene has no VelocityToZoomTrackingTarget"));
}

// With the share taken as 1, a single update covers the whole gap from 20 to 30. Three frames run,
// yet the error is logged once per world and not once per update.
TEST_F(CameraZoomTest, ALerpTimeOutsideZeroToOneJumpsToTheTargetAndIsReportedOnce) {
  for (const float lerpTime : {0.0f, -0.5f, 1.5f}) {
    Fresh();
    settings->zoomRelativeToVelocity.lerpTime = lerpTime;
    LoadRig("FrameTick", false, 0.0f);
    SetSpeed(12.0f);
    world->Frames(3);
    EXPECT_NEAR(Distance(), 30.0f, 1e-4f) << lerpTime;
    EXPECT_EQ(
        world->LogCount(LogLevel::Error,
                        "CameraZoomRelativeToVelocity: zoomRelativeToVelocity.lerpTime must lie in (0, 1]; using 1"),
        1);
  }
}

}  // namespace
}  // namespace pelorin::testing

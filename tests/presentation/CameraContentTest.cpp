// The shipped follow camera of the player's rig, played in a shipped level: it follows the agent, pulls
// back as the agent swings faster and shakes when the level is won.
#include <gtest/gtest.h>

#include "core/GameStateMachine.h"
#include "core/GameplaySettings.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"
#include "player/Player.h"
#include "presentation/GameplayCameraShaker.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Loads Level_2 with the modules it needs and plays it from a recorded input script, so the camera
// is tested on real swings and not on made-up speeds.
class CameraContentTest : public ::testing::Test {
 protected:
  CameraContentTest() {
    // A fixed seed makes the run repeat, which the distance bounds below depend on. It is set
    // before the level loads, so that random choices during loading are covered too.
    Random::Global().Seed(5489u);
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(world.ActiveScene(), "Level_2")) throw std::runtime_error("no Level_2 scene");
    engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_2Run")));
  }
  // The settings are shared beyond this fixture, so they are dropped here to keep one test's
  // instance from reaching the next.
  ~CameraContentTest() override { GameplaySettings::Forget(); }

  // Throws instead of returning null, so a changed rig fails with a clear message and callers can
  // use the reference directly.
  VirtualCamera& FollowCamera() {
    Entity* e = InputScript::FindEntity("PlayerRig/FollowCamera", world.GetEngine());
    if (!e || !e->GetComponent<VirtualCamera>()) throw std::runtime_error("the rig has no follow camera");
    return *e->GetComponent<VirtualCamera>();
  }

  TestWorld world;
};

TEST_F(CameraContentTest, TheRigsCameraFollowsTheAgentAndPullsBackWithItsSpeed) {
  world.Frame();
  VirtualCamera& camera = FollowCamera();
  Player* player = world.GetEngine().Find<Player>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(camera.GetFollow().Get(), &player->GetTransform());

  const CameraZoomData& zoom = GameplaySettings::Instance()->zoomRelativeToVelocity;
  const auto* body = player->GetEntity().GetComponent<Rigidbody>();
  ASSERT_NE(body, nullptr);
  // The start values lie outside any real distance, so the first measured frame replaces both.
  float slowest = 1e9f, fastest = 0.0f;
  for (int i = 0; i < 420; ++i) {
    world.Frame();
    const float d = camera.GetCameraDistance();
    EXPECT_GE(d, 20.0f - 1e-3f) << "frame " << i;
    EXPECT_LE(d, zoom.cameraDistanceRange.y + GameplaySettings::Instance()->additionalZoomOnHookProp + 1e-3f);
    // The rig starts at a distance of 20, below the settings' range. The first 61 frames are left
    // out so that this approach does not count as the slowest swing.
    if (i > 60) {
      slowest = std::min(slowest, d);
      fastest = std::max(fastest, d);
    }
  }
  EXPECT_GE(slowest, zoom.cameraDistanceRange.x - 0.5f) << "pulled back to the range from the rig's 20";
  EXPECT_GT(fastest - slowest, 1.0f) << "swinging faster pulls further back";
}

TEST_F(CameraContentTest, TheRigsCameraShakesOnTheWinAndSettles) {
  world.Frames(30);
  VirtualCamera& camera = FollowCamera();
  EXPECT_FLOAT_EQ(camera.GetAmplitudeGain(), 0.0f);
  // The win is pushed straight onto the state machine, so the shake does not depend on the agent
  // reaching the finish.
  CommonLazyFacade::_stateMachine()->Push<WinState>();
  world.RunFor(0.3);
  EXPECT_GT(camera.GetAmplitudeGain(), 0.5f);
  // The gain has to come back to exactly 0, as it was before the win, and not just fade to
  // something small.
  world.RunFor(4.0);
  EXPECT_FLOAT_EQ(camera.GetAmplitudeGain(), 0.0f);
}

}  // namespace
}  // namespace pelorin::testing

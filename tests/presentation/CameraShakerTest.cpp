/*
 * Runs real camera shakes frame by frame and compares the virtual camera's frequency and amplitude
 * gains with values worked out from the shake profiles. In the first fixture the profiles come
 * from scratch JSON files, and pushing a win or lose state on the state machine starts the shake.
 * In the second, a small subclass plays profiles built in code, with no state machine involved. A
 * shake sets the frequency once and lets the amplitude fall linearly to zero, and the main camera
 * moves only while that amplitude lasts.
 */
#include "presentation/CameraShaker.h"

#include <gtest/gtest.h>

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/WinState.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "presentation/GameplayCameraShaker.h"
#include "support/ComponentFileTest.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The win shake waits half a second and fades over one; the lose shake starts at once and fades over half.
class CameraShakerTest : public ComponentFileTest {
 protected:
  // Both profile files must exist before Load, because the scene refers to them by name. The
  // closing frame lets the components start, so that a state pushed by a test reaches a running
  // shaker.
  CameraShakerTest() {
    resources.Write("settings/WinShake.json",
                    R"({"$type": "ShakeProfile", "frequency": 4, "intensity": 2, "time": 1, "delay": 0.5})");
    resources.Write("settings/LoseShake.json",
                    R"({"$type": "ShakeProfile", "frequency": 7, "intensity": 3, "time": 0.5, "delay": 0})");
    Load(R"({"entities": [
      {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine"}]},
      {"name": "Cam", "components": [
        {"type": "Pelorin.VirtualCamera", "fields": {"_frequencyGain": 1}},
        {"type": "GameplayCameraShaker", "fields": {"_winShake": "WinShake", "_loseShake": "LoseShake"}}]}
    ]})");
    world->Frame();
  }
  VirtualCamera& Cam() { return Get<VirtualCamera>("Cam"); }
  GameStateMachine& Machine() { return Get<GameStateMachine>("Machine"); }

  ScratchResources resources;
};

TEST_F(CameraShakerTest, LoseShakesAtOnceAndFadesLinearlyToStillness) {
  Machine().Push<LoseState>();
  world->Frame();
  EXPECT_FLOAT_EQ(Cam().GetFrequencyGain(), 7.0f);
  // The shake began during the frame just run, so its start lies one frame before the current
  // time. The tolerance below is the amplitude lost in one frame, because the shaker's timer may
  // be a frame away from this estimate.
  const double started = world->engine.GetTime().TimeSinceStart() - TestWorld::kFrame;
  for (int i = 0; i < 40; ++i) {
    const double elapsed = world->engine.GetTime().TimeSinceStart() - started;
    const float expected = 3.0f * std::max(0.0f, 1.0f - static_cast<float>(elapsed) / 0.5f);
    EXPECT_NEAR(Cam().GetAmplitudeGain(), expected, 3.0f * TestWorld::kFrame / 0.5f + 1e-4f) << "frame " << i;
    world->Frame();
  }
  EXPECT_FLOAT_EQ(Cam().GetAmplitudeGain(), 0.0f);
  EXPECT_FLOAT_EQ(Cam().GetFrequencyGain(), 7.0f) << "the frequency is left where the shake set it";
  EXPECT_FALSE(Get<GameplayCameraShaker>("Cam").IsShaking());
}

TEST_F(CameraShakerTest, WinShakesAfterItsDelay) {
  Machine().Push<WinState>();
  // The delay of 0.5 s is not over at 0.4 s, so even the frequency still has the scene's value of
  // 1.
  world->RunFor(0.4);
  EXPECT_FLOAT_EQ(Cam().GetAmplitudeGain(), 0.0f);
  EXPECT_FLOAT_EQ(Cam().GetFrequencyGain(), 1.0f);
  // Now 0.6 s after the push and 0.1 s into the shake: the amplitude is about 2 * (1 - 0.1) = 1.8,
  // which lies between the two bounds.
  world->RunFor(0.2);
  EXPECT_FLOAT_EQ(Cam().GetFrequencyGain(), 4.0f);
  EXPECT_GT(Cam().GetAmplitudeGain(), 1.7f);
  EXPECT_LE(Cam().GetAmplitudeGain(), 2.0f);
  world->RunFor(0.5);
  EXPECT_NEAR(Cam().GetAmplitudeGain(), 0.8f, 0.1f) << "0.6 s into a shake of 1 s";
  world->RunFor(0.5);
  EXPECT_FLOAT_EQ(Cam().GetAmplitudeGain(), 0.0f);
}

TEST_F(CameraShakerTest, ShakesTheMainCameraOnlyWhileTheAmplitudeLasts) {
  world->engine.AddModule<CameraBrain>();
  Camera& main = world->Create("Main Camera").AddComponent<Camera>();
  world->Frame();
  // The resting position is read after a frame with the brain running, so that placing the main
  // camera is not mistaken for shaking.
  const Vector3 rest = main.GetTransform().GetPosition();
  Machine().Push<LoseState>();
  float largest = 0.0f;
  for (int i = 0; i < 20; ++i) {
    world->Frame();
    largest = std::max(largest, glm::length(main.GetTransform().GetPosition() - rest));
  }
  EXPECT_GT(largest, 0.02f);
  world->RunFor(0.5);
  EXPECT_NEAR(glm::length(main.GetTransform().GetPosition() - rest), 0.0f, 1e-6f);
}

// The shake of any profile, as a gameplay shaker would play it.
class TestShaker : public CameraShaker {
 public:
  // Makes the inherited Shake callable from a test.
  void Play(const ShakeProfile* profile) { Shake(profile); }
};

class CameraShakerCodeTest : public ::testing::Test {
 protected:
  CameraShakerCodeTest() {
    Entity& e = world.Create("Cam");
    camera = &e.AddComponent<VirtualCamera>();
    shaker = &e.AddComponent<TestShaker>();
    world.Frame();
  }
  TestWorld world;
  VirtualCamera* camera = nullptr;
  TestShaker* shaker = nullptr;
};

// After 1 s the long shake stands at 5 * (1 - 1/4) = 3.75. The short one can never exceed 1, so a
// value at or below 1 two frames later shows that the intensity was replaced, not added.
TEST_F(CameraShakerCodeTest, ANewShakeReplacesTheProfileAndRestartsTheTimer) {
  const ShakeProfile longShake{2.0f, 5.0f, 4.0f, 0.0f};
  const ShakeProfile shortShake{9.0f, 1.0f, 0.5f, 0.0f};
  shaker->Play(&longShake);
  world.RunFor(1.0);
  EXPECT_GT(camera->GetAmplitudeGain(), 3.0f);
  shaker->Play(&shortShake);
  world.Frames(2);
  EXPECT_FLOAT_EQ(camera->GetFrequencyGain(), 9.0f);
  EXPECT_LE(camera->GetAmplitudeGain(), 1.0f);
  EXPECT_GT(shaker->ShakeTimeLeft(), 0.4f);
  // The short shake of 0.5 s is over by now, whereas the long profile would still give an
  // amplitude of several units.
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(camera->GetAmplitudeGain(), 0.0f) << "the short shake's end, not the long one's";
}

TEST_F(CameraShakerCodeTest, NoProfileOrNoTimeLeavesTheCameraStill) {
  shaker->Play(nullptr);
  world.Frames(3);
  EXPECT_FLOAT_EQ(camera->GetAmplitudeGain(), 0.0f);
  EXPECT_FALSE(shaker->IsShaking());

  // The third value is the duration. Zero would be the divisor in the linear fade, so this case
  // needs an answer of its own: no amplitude at all.
  const ShakeProfile instant{3.0f, 4.0f, 0.0f, 0.0f};
  shaker->Play(&instant);
  world.Frames(30);
  EXPECT_FLOAT_EQ(camera->GetAmplitudeGain(), 0.0f) << "a shake of no length must not shake for ever";
}

}  // namespace
}  // namespace pelorin::testing

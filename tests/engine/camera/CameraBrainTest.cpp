/*
 * Checks where the camera brain puts the main camera, given virtual cameras with priorities,
 * targets, noise and blends. Each test sets up virtual cameras, steps the world and reads the real
 * camera's transform, since the brain moves it only as frames run. Positions are chosen so that
 * the expected pose can be worked out by hand. Noise is checked through bounds, repeatability and
 * step size rather than exact values.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectNear;
using pelorin::testing::TestWorld;

// Holds a world with a brain module and one real camera; tests add the virtual cameras they need
// through MakeVirtual.
class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() : brain(world.engine.AddModule<CameraBrain>()) {
    camera = &world.Create("Main Camera").AddComponent<Camera>();
  }
  VirtualCamera& MakeVirtual(const std::string& name, Vector3 position, Vector3 eulerDegrees, int priority) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.GetTransform().SetEulerAngles(eulerDegrees);
    auto& v = e.AddComponent<VirtualCamera>();
    v.SetPriority(priority);
    return v;
  }
  /// A side camera following the player, who stands at (0, 3, 40), 15 units behind along x, one up: placed
  /// there after a frame.
  VirtualCamera& FollowFromTheSide(Entity& player) {
    player.GetTransform().SetPosition({0, 3, 40});
    // A yaw of 90 degrees turns the look direction from +z to +x. The aim point is the player plus
    // the offset, (0, 4, 40), and 15 units back along x gives (-15, 4, 40).
    VirtualCamera& v = MakeVirtual("side", {0, 0, 0}, {0, 90, 0}, 10);
    v.SetFollow(&player.GetTransform());
    v.SetCameraDistance(15.0f);
    v._followOffset = {0, 1, 0};
    world.Frame();
    ExpectNear(camera->GetTransform().GetPosition(), {-15, 4, 40}, 1e-4f);
    return v;
  }
  // Must stay declared before the brain, whose reference is bound to a module this world's engine
  // creates.
  TestWorld world;
  CameraBrain& brain;
  Camera* camera;
};

TEST_F(CameraBrainTest, PlacesTheMainCameraAtTheLiveVirtualCamera) {
  MakeVirtual("low", {1, 2, 3}, {0, 0, 0}, 5);
  MakeVirtual("high", {4, 5, 6}, {0, 90, 0}, 20);
  world.Frame();
  // Priority 20 beats 5, whichever virtual camera was made first.
  ExpectNear(camera->GetTransform().GetPosition(), {4, 5, 6}, 1e-5f);
  ExpectNear(camera->Forward(), {1, 0, 0}, 1e-5f);
}

TEST_F(CameraBrainTest, FollowKeepsTheDistanceBehindTheTargetAlongTheLookDirection) {
  Entity& player = world.Create("player");
  FollowFromTheSide(player);

  player.GetTransform().SetPosition({0, 3, 50});
  world.Frame();
  // The target's move of 10 along z is matched in full within one frame, so following has no lag
  // here.
  ExpectNear(camera->GetTransform().GetPosition(), {-15, 4, 50}, 1e-4f);
  // The player stands in the middle of the picture, a little below the offset point.
  const Vector3 onScreen = camera->WorldToScreenPoint(player.GetTransform().GetPosition());
  const Vector2 size = camera->PixelSize();
  EXPECT_NEAR(onScreen.x, size.x * 0.5f, 1e-2f);
  // Screen y grows upwards: the player is one unit below the aim point, so it lands under the
  // middle.
  EXPECT_LT(onScreen.y, size.y * 0.5f);
}

TEST_F(CameraBrainTest, LettingGoOfTheTargetLeavesTheCameraWhereItWas) {
  Entity& player = world.Create("player");
  VirtualCamera& v = FollowFromTheSide(player);

  v.SetFollow(nullptr);
  player.GetTransform().SetPosition({0, -20, 60});  // the agent falls away
  world.Frames(3);
  // The virtual camera was made at the origin, so this also shows that it keeps the pose following
  // gave it instead of returning to its first position.
  ExpectNear(camera->GetTransform().GetPosition(), {-15, 4, 40}, 1e-4f);
  ExpectNear(camera->Forward(), {1, 0, 0}, 1e-5f);
}

TEST_F(CameraBrainTest, LookAtTurnsTowardsTheTarget) {
  Entity& target = world.Create("target");
  target.GetTransform().SetPosition({0, 0, 10});
  VirtualCamera& v = MakeVirtual("v", {0, 10, 0}, {0, 0, 0}, 10);
  v.SetLookAt(&target.GetTransform());
  world.Frame();
  // From (0, 10, 0) to (0, 0, 10) the direction is (0, -10, 10), or about (0, -0.71, 0.71) once
  // normalised.
  ExpectNear(camera->Forward(), glm::normalize(Vector3(0, -10, 10)), 1e-4f);
}

TEST_F(CameraBrainTest, NoiseShakesWithinTheAmplitudeAndStillnessWithoutIt) {
  VirtualCamera& v = MakeVirtual("v", {0, 0, 0}, {0, 0, 0}, 10);
  v.SetFrequencyGain(3.0f);
  v.SetAmplitudeGain(2.0f);
  float largest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    world.Frame();
    largest = std::max(largest, glm::length(camera->GetTransform().GetPosition()));
  }
  EXPECT_GT(largest, 0.01f);
  // Each axis may stray by the amplitude times 0.1, here 0.2, so the farthest corner is 0.2 x
  // sqrt(3), about 0.35, from rest.
  EXPECT_LT(largest, 2.0f * 0.1f * std::sqrt(3.0f) + 1e-4f);
  v.SetAmplitudeGain(0.0f);
  world.Frame();
  ExpectNear(camera->GetTransform().GetPosition(), {0, 0, 0}, 1e-6f);
}

TEST_F(CameraBrainTest, NoiseRepeatsForItsSeedAndDiffersForAnother) {
  auto shakeOf = [&](std::uint32_t seed) {
    // A world of its own for each run starts the noise from the same point, leaving the seed as
    // the only difference.
    TestWorld other;
    other.engine.AddModule<CameraBrain>();
    Camera& main = other.Create("Main Camera").AddComponent<Camera>();
    auto& v = other.Create("v").AddComponent<VirtualCamera>();
    v.SetNoiseSeed(seed);
    v.SetAmplitudeGain(3.0f);
    v.SetFrequencyGain(2.0f);
    std::vector<Vector3> path;
    for (int i = 0; i < 30; ++i) {
      other.Frame();
      path.push_back(main.GetTransform().GetPosition());
    }
    return path;
  };
  const auto first = shakeOf(7), again = shakeOf(7), other = shakeOf(8);
  // Zero tolerance: the same seed must repeat the path exactly, not just closely.
  for (std::size_t i = 0; i < first.size(); ++i) ExpectNear(first[i], again[i], 0.0f);
  float apart = 0.0f;
  // Takes the largest gap over the whole path, because two different shakes may still come close
  // on single frames.
  for (std::size_t i = 0; i < first.size(); ++i) apart = std::max(apart, glm::length(first[i] - other[i]));
  EXPECT_GT(apart, 0.02f);
}

TEST_F(CameraBrainTest, NoiseStaysContinuousWhenTheFrequencyJumps) {
  VirtualCamera& v = MakeVirtual("v", {0, 0, 0}, {0, 0, 0}, 10);
  v.SetAmplitudeGain(10.0f);
  v.SetFrequencyGain(0.5f);
  // At 0.5 cells a second this is 0.65 cells into the noise. If the position were time times
  // frequency, the change to 12 would leap to 15.6 cells; it has to carry on from 0.65.
  world.RunFor(1.3);
  Vector3 before = camera->GetTransform().GetPosition();
  // A new shake sets a much higher frequency mid-way: the camera speeds up from where it is.
  v.SetFrequencyGain(12.0f);
  float largestStep = 0.0f;
  for (int i = 0; i < 20; ++i) {
    world.Frame();
    const Vector3 now = camera->GetTransform().GetPosition();
    largestStep = std::max(largestStep, glm::length(now - before));
    before = now;
  }
  // Each axis moves at most 2 units of amplitude a cell: 10 x 0.1 x 2 x 12 cells/s / 60 frames, per axis.
  EXPECT_LT(largestStep, 10.0f * 0.1f * 2.0f * 12.0f / 60.0f * std::sqrt(3.0f));
  EXPECT_GT(largestStep, 0.0f);
}

TEST_F(CameraBrainTest, ChangingTheLiveCameraBlendsThenSettles) {
  brain.SetBlendTime(0.5f);
  MakeVirtual("a", {0, 0, 0}, {0, 0, 0}, 10);
  world.Frame();
  // The first live camera is cut to.
  ExpectNear(camera->GetTransform().GetPosition(), {0, 0, 0}, 1e-6f);

  MakeVirtual("b", {10, 0, 0}, {0, 0, 0}, 30);
  // One frame is 1/60 s of a 0.5 s blend, so the camera must have left a without having reached b.
  world.Frame();
  EXPECT_TRUE(brain.IsBlending());
  const float x = camera->GetTransform().GetPosition().x;
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 10.0f);
  // Longer than the blend time, so the blend is over and the camera rests on b exactly.
  world.RunFor(0.6);
  EXPECT_FALSE(brain.IsBlending());
  ExpectNear(camera->GetTransform().GetPosition(), {10, 0, 0}, 1e-5f);
}

TEST_F(CameraBrainTest, LeavesTheCameraAloneWithoutALiveVirtualCamera) {
  camera->GetTransform().SetPosition({7, 7, 7});
  VirtualCamera& v = MakeVirtual("v", {1, 1, 1}, {0, 0, 0}, 10);
  // Disabled before the first frame, so it never goes live and the position set by hand has to
  // survive.
  v.SetEnabled(false);
  world.Frame();
  ExpectNear(camera->GetTransform().GetPosition(), {7, 7, 7}, 1e-6f);
}

}  // namespace
}  // namespace pelorin::testing

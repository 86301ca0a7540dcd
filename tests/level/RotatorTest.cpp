/*
 * Checks the rotator by letting a world run and comparing the entity's rotation with the expected
 * turn, or by drawing speeds directly through RecalculateSpeed. The setup lambda given to AddAwake
 * fills the fields and adds a body where one is needed. The global random generator is shared by
 * the tests, so a test that needs repeatable draws seeds it first. The last test loads the fields
 * from level data instead.
 */
#include "level/Rotator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KitScene.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The three ways to apply a turn. The test translates them into the two flags `_isLocal` and
// `_useRigidbody`, of which at most one is set.
enum class Way { OwnAxes, EulerAngles, Body };

struct SpinCase {
  const char* name;
  Axis axis;
  Way way;
  UpdateType tick;
  Vector3 unit;
};

// 150 degrees a second for a second: past the quarter turn where Euler angles fold over.
TEST(RotatorTest, SpinsAboutItsAxisInTheChosenTickAndWay) {
  // The cases pair axes, ways and ticks without covering all combinations. `unit` is the axis the
  // finished turn is expected about.
  const SpinCase cases[] = {
      {"X, own axes, frame", Axis::X, Way::OwnAxes, UpdateType::FrameTick, {1, 0, 0}},
      {"Y, Euler angles, late", Axis::Y, Way::EulerAngles, UpdateType::LateFrameTick, {0, 1, 0}},
      {"X, Euler angles, frame", Axis::X, Way::EulerAngles, UpdateType::FrameTick, {1, 0, 0}},
      {"Z, body, physics", Axis::Z, Way::Body, UpdateType::PhysicsTick, {0, 0, 1}},
      {"Y, body, frame", Axis::Y, Way::Body, UpdateType::FrameTick, {0, 1, 0}},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& rotator = AddAwake<Rotator>(world, "Wheel", [&](Rotator& r) {
      // The body is kinematic, so that the rotator alone turns it and no forces act on it.
      if (c.way == Way::Body) r.GetEntity().AddComponent<Rigidbody>().SetKinematic(true);
      r.speed = 150.0f;
      r._axis = c.axis;
      r._isLocal = c.way == Way::EulerAngles;
      r._useRigidbody = c.way == Way::Body;
      r._updateType = c.tick;
    });
    EXPECT_FLOAT_EQ(rotator.CalculatedSpeed(), 150.0f);
    // Frames of one physics step each, so every tick kind turns the same 50 times.
    world.Frames(50, 0.02f);
    // A body moved in a frame tick shows the move after the next step: one step (3 degrees) behind.
    EXPECT_LT(DegreesBetween(rotator.GetTransform().GetRotation(), Turn(150.0f, c.unit)), 3.5f);
  }
}

TEST(RotatorTest, SpeedFactorScalesTheTurnAndZeroStopsIt) {
  for (const float factor : {0.0f, 0.5f}) {
    SCOPED_TRACE(factor);
    TestWorld world;
    auto& rotator = AddAwake<Rotator>(world, "Wheel", [&](Rotator& r) {
      r.speed = 90.0f;
      r.speedFactor = factor;
    });
    world.Frames(60);
    // Sixty frames are one second, so factor 0.5 gives 45 degrees and factor 0 none. No axis is
    // set above, which makes this a check of the default one, z, as well.
    EXPECT_NEAR(DegreesBetween(rotator.GetTransform().GetRotation(), Turn(90.0f * factor, {0, 0, 1})), 0.0f, 1.0f);
  }
}

TEST(RotatorTest, RandomSignTurnsEitherWayAtTheSameSpeed) {
  TestWorld world;
  auto& rotator = AddAwake<Rotator>(world, "Wheel", [](Rotator& r) {
    r.speed = 120.0f;
    r._randomizeSign = true;
  });
  int clockwise = 0;
  constexpr int kDraws = 400;
  for (int i = 0; i < kDraws; ++i) {
    rotator.RecalculateSpeed();
    // The sign may change from draw to draw but the size may not, and an ASSERT stops at the first
    // wrong draw rather than reporting hundreds.
    ASSERT_FLOAT_EQ(std::abs(rotator.CalculatedSpeed()), 120.0f);
    clockwise += rotator.CalculatedSpeed() < 0.0f ? 1 : 0;
  }
  // A fair sign gives about 200 of 400 with a standard deviation of 10, so a margin of 50 leaves
  // no realistic chance of failing by luck.
  EXPECT_GT(clockwise, kDraws / 2 - 50);
  EXPECT_LT(clockwise, kDraws / 2 + 50);
}

TEST(RotatorTest, ARandomSpeedIsDrawnInItsRangeAndRepeatsForTheSameSeed) {
  TestWorld world;
  auto& rotator = AddAwake<Rotator>(world, "Wheel", [](Rotator& r) {
    // A fixed speed far outside the random range: if it were used while `isRandom` is set, the
    // bounds below would catch it.
    r.speed = 500.0f;
    r._speed = {30.0f, 60.0f};
    r.isRandom = true;
  });
  // Each extreme starts at the opposite end of the range, so the draws have to pull them apart.
  float lowest = 60.0f;
  float highest = 30.0f;
  for (int i = 0; i < 200; ++i) {
    rotator.RecalculateSpeed();
    lowest = std::min(lowest, rotator.CalculatedSpeed());
    highest = std::max(highest, rotator.CalculatedSpeed());
  }
  EXPECT_GE(lowest, 30.0f);
  EXPECT_LE(highest, 60.0f);
  EXPECT_LT(lowest, 35.0f) << "the draws spread over the range";
  EXPECT_GT(highest, 55.0f);

  Random::Global().Seed(11);
  rotator.RecalculateSpeed();
  const float first = rotator.CalculatedSpeed();
  // Back to the same seed, so the next draw must equal the first one exactly.
  Random::Global().Seed(11);
  rotator.RecalculateSpeed();
  EXPECT_EQ(rotator.CalculatedSpeed(), first);

  // Turns the randomness off. Speed() then gives the fixed speed as a range whose two ends are
  // equal.
  rotator.SwitchRandomness();
  EXPECT_EQ(rotator.Speed(), (FloatRange{500.0f, 500.0f}));
}

TEST(RotatorTest, TurningABodyThatIsMissingLogsAndLeavesTheEntityStill) {
  TestWorld world;
  auto& rotator = AddAwake<Rotator>(world, "Wheel", [](Rotator& r) {
    r.speed = 90.0f;
    r._useRigidbody = true;
  });
  world.Frames(30);
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Rotator on Wheel turns its rigidbody, but it has none"));
  // The rotator does not fall back to turning the transform when the body is missing.
  EXPECT_LT(DegreesBetween(rotator.GetTransform().GetRotation(), IdentityRotation()), 1e-3f);
}

using RotatorFileTest = ComponentFileTest;

TEST_F(RotatorFileTest, LoadsItsFieldsByName) {
  Load(R"({"entities": [{"name": "Fan", "components": [{"type": "Qorra.Common.Rotator", "fields": {
      "_speed": [10, 20], "speed": 45, "_randomizeSign": true, "_isLocal": true, "_axis": "Y",
      "_updateType": "LateFrameTick", "_useRigidbody": false, "speedFactor": 2, "isRandom": true}}]}]})");
  auto& r = Get<Rotator>("Fan");
  EXPECT_EQ(r._speed, (FloatRange{10, 20}));
  EXPECT_FLOAT_EQ(r.speed, 45.0f);
  EXPECT_TRUE(r._randomizeSign);
  EXPECT_TRUE(r._isLocal);
  EXPECT_EQ(r._axis, Axis::Y);
  EXPECT_EQ(r._updateType, UpdateType::LateFrameTick);
  EXPECT_FLOAT_EQ(r.speedFactor, 2.0f);
  EXPECT_TRUE(r.isRandom);
  // The speed comes from the range of 10 to 20, not from the fixed 45, and is compared without its
  // sign because that is random. The factor of 2 is not part of it: with it the result would reach
  // 20 to 40.
  EXPECT_GE(std::abs(r.CalculatedSpeed()), 10.0f);
  EXPECT_LE(std::abs(r.CalculatedSpeed()), 20.0f);
}

}  // namespace
}  // namespace pelorin::testing

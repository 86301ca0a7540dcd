#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "framework/QTime.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class QTimeTest : public ::testing::Test {
 protected:
  struct Sample {
    double realTime;
    float scale;
  };

  /// Runs the sequence with the engine at `engineScale`, recording every scale it hands on.
  std::vector<Sample> Record(float engineScale, double seconds) {
    world.GetEngine().GetTime().SetTimeScale(engineScale);
    std::vector<Sample> samples;
    auto& time = world.GetEngine().GetTime();
    Routine r = RoutineRunner::Of(world.GetEngine()).Start(QTime::SlowMoSequence([&](float s) {
      samples.push_back({time.UnscaledTime(), s});
    }));
    world.RunFor(seconds);
    EXPECT_TRUE(r.IsDone());
    return samples;
  }

  /// The real time of the first sample of the way back up (the first rise after the low point).
  static double RiseStart(const std::vector<Sample>& s) {
    for (std::size_t i = 1; i < s.size(); ++i)
      if (s[i].scale > s[i - 1].scale) return s[i].realTime;
    return -1.0;
  }
  /// The real time of the first sample that reached `scale` (within float rounding).
  static double FirstAt(const std::vector<Sample>& s, float scale) {
    for (const Sample& x : s)
      if (std::abs(x.scale - scale) < 1e-5f) return x.realTime;
    return -1.0;
  }

  TestWorld world;
  static constexpr double kFrame = TestWorld::kFrame;
};

TEST_F(QTimeTest, TheSetterIsAcceptedAndChangesNothing) {
  QTime::TimeScale(0.5f);
  EXPECT_EQ(QTime::TimeScale(), 1.0f);
  world.GetEngine().GetTime().SetTimeScale(0.75f);
  EXPECT_EQ(QTime::TimeScale(), 0.75f);
  QTime::TimeScale(3.0f);
  EXPECT_EQ(world.GetEngine().GetTime().TimeScale(), 0.75f);
}

TEST_F(QTimeTest, SlowMoLeavesTheClockAsItIs) {
  world.GetEngine().GetTime().SetTimeScale(0.8f);
  Routine r = QTime::SlowMo();
  for (int i = 0; i < 150; ++i) {
    world.Frame();
    ASSERT_EQ(world.GetEngine().GetTime().TimeScale(), 0.8f) << "frame " << i;
  }
  EXPECT_TRUE(r.IsDone());
  EXPECT_FALSE(r.IsFailed());
}

TEST_F(QTimeTest, RampsDownThenHoldsInRealTimeThenRampsBack) {
  const auto s = Record(1.0f, 2.5);
  ASSERT_FALSE(s.empty());
  EXPECT_LE(s.front().scale, 1.0f);
  EXPECT_GT(s.front().scale, 0.9f);
  EXPECT_EQ(s.back().scale, 1.0f);
  // Down to 0.2 in 0.3 s, never below, then back up once the 1.5 s hold is over.
  EXPECT_NEAR(FirstAt(s, QTime::SlowMoTimeScale), 0.3, 2 * kFrame);
  for (const Sample& x : s) EXPECT_GE(x.scale, QTime::SlowMoTimeScale - 1e-5f);
  EXPECT_NEAR(RiseStart(s), 1.5, 2 * kFrame);
  EXPECT_NEAR(s.back().realTime, 1.8, 2 * kFrame);
}

TEST_F(QTimeTest, RampsCountScaledTimeAndTheHoldCountsRealTime) {
  // At half speed each 0.3 s ramp takes 0.6 s of real time; the 1.5 s hold stays 1.5 s.
  const auto s = Record(0.5f, 3.5);
  ASSERT_FALSE(s.empty());
  EXPECT_NEAR(FirstAt(s, QTime::SlowMoTimeScale), 0.6, 2 * kFrame);
  EXPECT_NEAR(RiseStart(s), 1.5, 2 * kFrame);
  EXPECT_NEAR(s.back().realTime, 2.1, 2 * kFrame);
  EXPECT_EQ(s.back().scale, 1.0f);
}

TEST(QTimeWithoutEngine, SlowMoIsHarmless) {
  EXPECT_EQ(QTime::TimeScale(), 1.0f);
  Routine r;
  EXPECT_NO_THROW(r = QTime::SlowMo());
  EXPECT_FALSE(r);
}

}  // namespace
}  // namespace pelorin::testing

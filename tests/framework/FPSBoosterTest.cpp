/*
 * Checks that adding the component leaves the engine's target frame rate alone, and that the first
 * frame applies whatever the field holds by then, here 30 in place of the initial 60.
 */
#include <gtest/gtest.h>

#include "framework/FPSBooster.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(FPSBoosterTest, SetsTheTargetFrameRateBeforeItsFirstFrameTick) {
  pelorin::testing::TestWorld world;
  const int platformDefault = world.GetEngine().GetTime().TargetFrameRate();
  auto& booster = world.Create("booster").AddComponent<FPSBooster>();
  EXPECT_EQ(booster._desiredFPS, 60);
  booster._desiredFPS = 30;
  EXPECT_EQ(world.GetEngine().GetTime().TargetFrameRate(), platformDefault);
  world.Frame();
  EXPECT_EQ(world.GetEngine().GetTime().TargetFrameRate(), 30);
}

}  // namespace
}  // namespace pelorin::testing

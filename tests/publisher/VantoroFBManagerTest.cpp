#include <gtest/gtest.h>

#include "engine/core/SocialSdk.h"
#include "publisher/VantoroFBManager.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::LogLevel;

TEST(VantoroFBManagerTest, InitStartsTheSdkOnceAndActivatesTheAppEachTime) {
  TestWorld world;
  VantoroFBManager& manager = VantoroFBManager::Instance();
  EXPECT_EQ(&manager.GetEntity(), world.engine.Scenes().Persistent().FindRoot("VantoroFBManager"));
  SocialSdk& sdk = SocialSdk::Of(world.engine);
  manager.Init();
  EXPECT_EQ(sdk.Activations(), 0);  // the SDK finishes on a later frame
  world.Frame();
  EXPECT_TRUE(sdk.IsInitialized());
  EXPECT_EQ(sdk.Activations(), 1);
  manager.Init();
  EXPECT_EQ(sdk.Activations(), 2);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, VantoroFBManager::kInitFailed));
}

TEST(VantoroFBManagerTest, AFailedStartIsOnlyLogged) {
  TestWorld world;
  SocialSdk& sdk = SocialSdk::Of(world.engine);
  sdk.SetInitSucceeds(false);
  VantoroFBManager::Instance().Init();
  world.Frame();
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_EQ(sdk.Activations(), 0);
  EXPECT_TRUE(world.Logged(LogLevel::Error, VantoroFBManager::kInitFailed));
}

TEST(VantoroFBManagerTest, TheGameStopsWhileTheSdkCoversIt) {
  TestWorld world;
  VantoroFBManager::Instance().Init();
  world.Frame();
  SocialSdk& sdk = SocialSdk::Of(world.engine);
  sdk.SetGameShown(false);
  EXPECT_EQ(world.engine.GetTime().TimeScale(), 0.0f);
  sdk.SetGameShown(true);
  EXPECT_EQ(world.engine.GetTime().TimeScale(), 1.0f);
}

// A manager placed in the scene is the one used, with a warning; no second one is made, and the warning
// is written once, when it is first found.
TEST(VantoroFBManagerTest, APlacedManagerIsUsedWithAWarning) {
  TestWorld world;
  VantoroFBManager& placed = world.Create("Social").AddComponent<VantoroFBManager>();
  EXPECT_EQ(&VantoroFBManager::Instance(), &placed);
  EXPECT_EQ(&VantoroFBManager::Instance(), &placed);
  EXPECT_EQ(world.LogCount(LogLevel::Info, VantoroFBManager::kAlreadyExists), 1);
  EXPECT_EQ(world.engine.Scenes().Persistent().FindRoot("VantoroFBManager"), nullptr);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks how TransformFolders finds a scene entity by name and what it does when no active one
 * exists. The tests set up the hierarchy first, then compare the returned transforms and the
 * scene's entity count.
 */
#include <gtest/gtest.h>

#include "framework/TransformFolders.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

TEST(TransformFoldersTest, FindsAnActiveEntityByNameAnywhereInTheHierarchy) {
  TestWorld world;
  Entity& level = world.Create("Level");
  Entity& folder = world.Create("Projectiles", level);
  EXPECT_EQ(&TransformFolders::Projectiles(), &folder.GetTransform());
  EXPECT_EQ(&TransformFolders::Get("Level"), &level.GetTransform());
}

TEST(TransformFoldersTest, AMissingOrInactiveFolderIsCreatedAgainOnEveryCall) {
  TestWorld world;
  world.Create("Projectiles").SetActive(false);
  // Counted after the inactive entity is made, so the difference of 2 below is one new folder per
  // call.
  const std::size_t before = world.ActiveScene().EntityCount();
  Transform& a = TransformFolders::Projectiles();
  Transform& b = TransformFolders::Projectiles();
  EXPECT_NE(&a, &b) << "the created folder carries a suffix, so it never answers to the plain name";
  EXPECT_EQ(world.ActiveScene().EntityCount(), before + 2);
  // Both created folders carry this name, and the lookup returns the first, which is a.
  Entity* created = world.ActiveScene().FindRoot("Projectiles [created at runtime]");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(&created->GetTransform(), &a);
}

}  // namespace
}  // namespace pelorin::testing

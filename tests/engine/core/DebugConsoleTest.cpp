/*
 * Checks the per-engine console of named values: setting a name again replaces its value in place.
 */
#include "engine/core/DebugConsole.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(DebugConsoleTest, EachNameKeepsItsLatestValueInTheOrderNamesFirstCame) {
  TestWorld world;
  DebugConsole& console = DebugConsole::Of(world.engine);
  EXPECT_EQ(&DebugConsole::Of(world.engine), &console) << "one console an engine";
  console.SetWatch("b", "1");
  console.SetWatch("a", "2");
  // Set again after "a", "b" still stays at index 0, so the list doesn't reorder as values change.
  console.SetWatch("b", "3");
  ASSERT_EQ(console.Watches().size(), 2u);
  EXPECT_EQ(console.Watches()[0].name, "b");
  EXPECT_EQ(console.Watches()[0].value, "3");
  EXPECT_EQ(*console.TryGetWatch("a"), "2");
  // An unknown name gives a null pointer, so callers must test before dereferencing.
  EXPECT_EQ(console.TryGetWatch("c"), nullptr);
  EXPECT_TRUE(world.log.Lines().empty()) << "watching writes no log line";
}

}  // namespace
}  // namespace pelorin::testing

// The generator belongs to the engine: a run draws the same numbers whatever ran before it in the program,
// which is what lets a recorded run be replayed in the same program (a test) or in another one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace pelorin::engine {
namespace {

std::vector<float> Draw(int n) {
  std::vector<float> drawn;
  drawn.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) drawn.push_back(Random::Global().Range(-10.0f, 10.0f));
  return drawn;
}

TEST(RandomTest, EachEngineStartsFromTheSameSeedWhateverWasDrawnBefore) {
  std::vector<float> first;
  {
    Engine engine;
    first = Draw(8);
    EXPECT_EQ(engine.GetRandom().Draws(), 8u);
  }
  Engine engine;
  EXPECT_EQ(engine.GetRandom().GetSeed(), Random::kDefaultSeed);
  EXPECT_EQ(engine.GetRandom().Draws(), 0u);
  EXPECT_EQ(Draw(8), first) << "a second engine does not carry on where the first stopped";
}

TEST(RandomTest, GlobalIsTheRunningEnginesAndSeedingOneLeavesTheOthersAlone) {
  Engine outer;
  outer.GetRandom().Seed(42);
  const std::vector<float> fromSeed42 = Draw(4);
  outer.GetRandom().Seed(42);
  {
    Engine inner;
    EXPECT_EQ(&Random::Global(), &inner.GetRandom()) << "the newest engine is the running one";
    inner.GetRandom().Seed(7);
    Draw(16);
  }
  EXPECT_EQ(&Random::Global(), &outer.GetRandom());
  EXPECT_EQ(Draw(4), fromSeed42) << "the inner engine's draws took nothing from the outer's";
  EXPECT_EQ(outer.GetRandom().GetSeed(), 42u);
  EXPECT_EQ(outer.GetRandom().Draws(), 4u);
}

}  // namespace
}  // namespace pelorin::engine

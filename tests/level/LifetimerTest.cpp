/*
 * Measures how long entities with a lifetime component live, by running frames until a Ref to the
 * entity turns empty. Lifetimer is checked for fixed times, for a zero range that never ends, for
 * death through Health and for being disabled midway. FadeoutLifetimer is checked for a fade that
 * ends together with the kill, whatever time was drawn. Fields are set before the entity wakes,
 * mostly through AddAwake. The last test reads the same fields from a scene description.
 */
#include "level/Lifetimer.h"

#include <gtest/gtest.h>

#include "KitScene.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "level/FadeoutLifetimer.h"
#include "level/Health.h"
#include "support/ComponentFileTest.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// Seconds of play until the entity is gone (or `limit`).
double SecondsUntilGone(TestWorld& world, const Ref<Entity>& entity, double limit = 10.0) {
  // Time counts from this call, not from the entity's creation. An entity that outlives the limit
  // yields about the limit itself, which is why 10 stands for never in the table below.
  const double start = world.engine.GetTime().TimeSinceStart();
  while (entity && world.engine.GetTime().TimeSinceStart() - start < limit) world.Frame();
  return world.engine.GetTime().TimeSinceStart() - start;
}

// Equal ends of a range leave nothing to chance, so the expected time is known to within two
// frames.
TEST(LifetimerTest, KillsItsEntityAfterTheLifetimeOrNeverForAZeroRange) {
  struct Case {
    FloatRange lifetime;
    double expected;  // seconds; 10 for never
  } const cases[] = {{{1.0f, 1.0f}, 1.0}, {{0.25f, 0.25f}, 0.25}, {{0.0f, 0.0f}, 10.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lifetime.max);
    TestWorld world;
    auto& timer = AddAwake<Lifetimer>(world, "Spark", [&](Lifetimer& l) { l.lifetime = c.lifetime; });
    // The timer reference dangles once the entity is destroyed; the Ref can still be asked whether
    // it is alive.
    const Ref<Entity> spark(&timer.GetEntity());
    EXPECT_NEAR(SecondsUntilGone(world, spark), c.expected, 2 * TestWorld::kFrame);
  }
}

TEST(LifetimerTest, AnEntityWithHealthDiesThroughIt) {
  TestWorld world;
  Entity& target = world.Create("Crate");
  target.SetActive(false);
  auto& health = target.AddComponent<Health>();
  target.AddComponent<Lifetimer>().lifetime = {0.5f, 0.5f};
  int deaths = 0;
  health.Died.Add([&] { ++deaths; });
  target.SetActive(true);
  const Ref<Entity> crate(&target);
  EXPECT_NEAR(SecondsUntilGone(world, crate), 0.5, 2 * TestWorld::kFrame);
  // The time alone would also fit an entity destroyed directly. One Died event shows that the kill
  // went through Health, and went through it once.
  EXPECT_EQ(deaths, 1);
}

TEST(LifetimerTest, TheKillStandsWhenTheTimerIsDisabled) {
  TestWorld world;
  auto& timer = AddAwake<Lifetimer>(world, "Spark", [](Lifetimer& l) { l.lifetime = {0.5f, 0.5f}; });
  const Ref<Entity> spark(&timer.GetEntity());
  // One frame runs first so that the timer is under way when it is disabled. The measurement
  // starts after it, so about a frame less than 0.5 s remains, within the tolerance.
  world.Frame();
  timer.SetEnabled(false);
  EXPECT_NEAR(SecondsUntilGone(world, spark), 0.5, 2 * TestWorld::kFrame);
}

// A fade from (2, 4): the graphic stays whole until the fade starts, then clears as the kill comes, for
// whatever time was drawn.
TEST(FadeoutLifetimerTest, FadesOutAndIsKilledAtTheSameDrawnTime) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    // Seeding comes before the entity wakes, so each pass draws a repeatable lifetime from the
    // range.
    Random::Global().Seed(seed);
    TestWorld world;
    Image* image = nullptr;
    auto& timer = AddAwake<FadeoutLifetimer>(world, "Ghost", [&](FadeoutLifetimer& l) {
      // The image is added while the entity is still inactive, so it is already there when the
      // fade component wakes.
      image = &l.GetEntity().AddComponent<Image>();
      l.lifetime = {2.0f, 4.0f};
      l.startFadeoutTime = 0.5f;
    });
    const Ref<Entity> ghost(&timer.GetEntity());
    const Ref<Image> graphic(image);
    world.RunFor(0.45);
    EXPECT_FLOAT_EQ(graphic->GetAlpha(), 1.0f) << "whole before the fade starts";
    float last = 1.0f;
    double time = 0.45;
    // The alpha is read before each frame, because the image goes with its entity; `last`
    // therefore keeps the value from the final frame it lived. The bound of 5 s lies beyond the
    // longest lifetime of 4 s, so a kill that never comes ends the loop and fails the check after
    // it.
    while (ghost && time < 5.0) {
      ASSERT_LE(graphic->GetAlpha(), last + 1e-6f) << "the fade only goes down";
      last = graphic->GetAlpha();
      world.Frame();
      time += TestWorld::kFrame;
    }
    EXPECT_FALSE(ghost) << "killed";
    EXPECT_GE(time, 2.0);
    EXPECT_LE(time, 4.0 + 2 * TestWorld::kFrame);
    EXPECT_LT(last, 0.05f) << "all but clear in the last frame it lived";
  }
}

TEST(FadeoutLifetimerTest, AnEndlessLifetimeDoesNotFade) {
  TestWorld world;
  Image* image = nullptr;
  auto& timer = AddAwake<FadeoutLifetimer>(world, "Sign", [&](FadeoutLifetimer& l) {
    image = &l.GetEntity().AddComponent<Image>();
    l.lifetime = {0.0f, 0.0f};
  });
  world.RunFor(2.0);
  EXPECT_TRUE(timer.GetEntity().IsActiveSelf());
  EXPECT_FLOAT_EQ(image->GetAlpha(), 1.0f);
}

using LifetimerFileTest = ComponentFileTest;

TEST_F(LifetimerFileTest, LoadsItsFieldsByName) {
  Load(R"({"entities": [{"name": "Puff", "components": [{"type": "Qorra.Common.FadeoutLifetimer",
      "fields": {"lifetime": [3, 5], "startFadeoutTime": 1.5}}]}]})");
  auto& timer = Get<FadeoutLifetimer>("Puff");
  EXPECT_EQ(timer.lifetime, (FloatRange{3, 5}));
  EXPECT_FLOAT_EQ(timer.startFadeoutTime, 1.5f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Ties a slider and a coloured fill to a health of 100 points and checks that they follow its
 * changes, its new maximum and its end. The gradient runs from red at empty to green at full, so
 * the fill's green channel reads directly as the fraction shown.
 */
#include "level/HealthBar.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

class HealthBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entity& unit = world.Create("Unit");
    health = &unit.AddComponent<Health>();
    health->SetMaxPoints(100, true);
    Entity& barEntity = world.Create("Bar");
    // Kept inactive until the health, fill and gradient are set, since the bar needs them when it
    // is enabled.
    barEntity.SetActive(false);
    slider = &barEntity.AddComponent<Slider>();
    fill = &world.Create("Fill", barEntity).AddComponent<Image>();
    bar = &barEntity.AddComponent<HealthBar>();
    bar->targetHealth = health;
    bar->fill = fill;
    bar->gradient.keys = {GradientKey{0.0f, Color(1, 0, 0, 1)}, GradientKey{1.0f, Color(0, 1, 0, 1)}};
    barEntity.SetActive(true);
    world.Frame();
  }

  pelorin::testing::TestWorld world;
  Health* health = nullptr;
  Slider* slider = nullptr;
  Image* fill = nullptr;
  HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, StartsFullAndFollowsDamage) {
  EXPECT_FLOAT_EQ(slider->GetMaxValue(), 100);
  EXPECT_FLOAT_EQ(slider->GetValue(), 100);
  EXPECT_NEAR(fill->GetColor().g, 1.0f, 1e-5f);
  health->ApplyDamage(nullptr, 25);
  EXPECT_FLOAT_EQ(slider->GetValue(), 75);
  EXPECT_NEAR(fill->GetColor().r, 0.25f, 1e-5f);
  EXPECT_NEAR(fill->GetColor().g, 0.75f, 1e-5f);
}

// The value is written before the maximum, so a refill to a larger maximum is clamped to the old one.
TEST_F(HealthBarTest, WritesTheValueBeforeTheMaximum) {
  health->SetMaxPoints(200, true);
  EXPECT_FLOAT_EQ(slider->GetMaxValue(), 200);
  EXPECT_FLOAT_EQ(slider->GetValue(), 100);
  // 100 of the new maximum of 200 gives 0.5, although the health itself is full.
  EXPECT_NEAR(fill->GetColor().g, 0.5f, 1e-5f);
  health->Heal(1);  // the next change shows the truth
  EXPECT_FLOAT_EQ(slider->GetValue(), 200);
}

TEST_F(HealthBarTest, StopsListeningWhenDisabledAndOutlivesItsHealth) {
  bar->SetEnabled(false);
  health->ApplyDamage(nullptr, 50);
  EXPECT_FLOAT_EQ(slider->GetValue(), 100);
  bar->SetEnabled(true);
  // The second 50 kills the health, and the bar still hears of it because the entity goes only at
  // the end of the frame.
  health->ApplyDamage(nullptr, 50);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);
  world.Frame();  // the health's entity is destroyed
  bar->SetEnabled(false);
  // Enabling looks for the health again, finds it gone and logs that instead of following a dead
  // pointer.
  bar->SetEnabled(true);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "has no target health"));
}

}  // namespace

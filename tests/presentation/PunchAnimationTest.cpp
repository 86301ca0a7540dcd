/*
 * Checks that a punch swings the scale out and back to where it began, even when a new one
 * interrupts it, and that the interface punch takes its timing from the settings.
 */
#include "presentation/PunchAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(PunchAnimationTest, EachPunchStartsFromTheStartingScale) {
  AnimationTestWorld world;
  Entity& e = world.Dormant("Coin");
  // A starting scale of 2 tells a return to the start from a reset to 1.
  e.GetTransform().SetLocalScale(Vector3(2.0f));
  auto& p = e.AddComponent<PunchAnimation>();
  p.to = 1.0f;
  p.duration = 0.5f;
  p._vibratio = 4;
  p._ease = Ease::Linear;
  p._playMode = AnimationPlayMode::PlayByScript;
  e.SetActive(true);
  p.ReInit(true);
  p.Play();
  world.RunFor(0.1);
  EXPECT_GT(e.GetTransform().GetLocalScale().x, 2.1f);
  Tween* first = p.CurrentTween().get();
  p.ReInit(false);  // a new punch mid-swing
  EXPECT_FALSE(first->IsActive()) << "the last punch is killed";
  // The scale is put back before the next punch is built; otherwise that punch would take the
  // swollen scale as its start and the size would drift.
  EXPECT_FLOAT_EQ(e.GetTransform().GetLocalScale().x, 2.0f);
  p.Play();
  world.RunFor(0.6);
  EXPECT_NEAR(e.GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
}

TEST(PunchAnimationTest, TheInterfacePunchUsesTheSettingsPreset) {
  AnimationTestWorld world;
  Entity& e = world.Dormant("Button");
  auto& p = e.AddComponent<PunchAnimation>();
  p._isPunchUI = true;
  e.SetActive(true);
  ASSERT_TRUE(p.CurrentTween());
  EXPECT_FLOAT_EQ(p.CurrentTween()->Duration(), 0.3f) << "UIPunch's duration";
}

}  // namespace

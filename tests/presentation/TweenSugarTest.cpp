/*
 * Checks the tween presets read from the settings asset, the restart of tweens by target and id,
 * and the kill delay that times a target's death. The fixture writes its own settings file before
 * each test, with values chosen to differ from the defaults.
 */
#include "presentation/TweenSugar.h"

#include "presentation/ScaleAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "engine/tween/Tweens.h"
#include "level/TestResources.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

class TweenSugarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GameplayPunch is left out on purpose, so that the first test can see a missing preset keep
    // its defaults.
    files.Write("settings/TweenSettings.json", R"({
      "killDelay": 0.2,
      "UIPunch": {"duration": 0.4, "amplitude": 0.5, "ease": "Linear", "vibrato": 6, "elasticity": 0.5},
      "GameplayShake": {"duration": 0.6, "amplitude": 1.5, "ease": "OutQuad", "vibrato": 12, "randomness": 45}
    })");
  }
  TestResources files;
  AnimationTestWorld world;
};

TEST_F(TweenSugarTest, ThePresetsComeFromTheSettingsAsset) {
  const TweenSettings& settings = TweenSettings::Current();
  EXPECT_FLOAT_EQ(settings.killDelay, 0.2f);
  EXPECT_FLOAT_EQ(settings.GameplayPunch.duration, 0.2f) << "left out of the file: the construction default";
  EXPECT_EQ(settings.GameplayPunch.ease, Ease::OutQuad);

  Entity& e = world.Create("Button");
  auto punch = TweenSugar::PunchUI(e.GetTransform());
  EXPECT_FLOAT_EQ(punch->Duration(), 0.4f);
  EXPECT_EQ(punch->GetEase(), Ease::Linear);
  // Two frames are about 0.03 s of the 0.4 s punch, early enough that the scale is still above 1.
  world.Frames(2);  // the first swing, outwards
  EXPECT_GT(e.GetTransform().GetLocalScale().x, 1.0f);
  world.RunFor(0.4);
  EXPECT_NEAR(e.GetTransform().GetLocalScale().x, 1.0f, 1e-4f);

  auto shake = TweenSugar::ShakeGameplay(e.GetTransform());
  EXPECT_FLOAT_EQ(shake->Duration(), 0.6f);
  EXPECT_EQ(shake->GetEase(), Ease::OutQuad);
  world.RunFor(0.2);
  EXPECT_GT(glm::length(e.GetTransform().GetPosition()), 0.0f);
  world.RunFor(0.5);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition()), 0.0f, 1e-4f) << "a shake ends where it began";
}

TEST_F(TweenSugarTest, RestartTweenRestartsOnlyTheTargetsTweensOfThatId) {
  Entity& a = world.Create("A");
  Entity& b = world.Create("B");
  auto moveA = Tweens::Move(a.GetTransform(), {1, 0, 0}, 0.2f);
  // Without auto-kill off, the tween would be gone once finished at 0.2 s and the restart below
  // would find nothing.
  moveA->SetId("pop").SetAutoKill(false);
  auto moveB = Tweens::Move(b.GetTransform(), {1, 0, 0}, 0.2f);
  moveB->SetId("pop").SetAutoKill(false);
  world.RunFor(0.3);
  // The result is the number of tweens restarted. B's tween has the same id but another target, so
  // it stays finished while A's goes back to x = 0.
  EXPECT_EQ(TweenSugar::RestartTween(a, "pop"), 1);
  EXPECT_EQ(TweenSugar::RestartTween(a, "other"), 0);
  EXPECT_TRUE(moveA->IsPlaying());
  EXPECT_FALSE(moveB->IsPlaying());
  EXPECT_FLOAT_EQ(a.GetTransform().GetPosition().x, 0.0f);
}

TEST_F(TweenSugarTest, TheKillDelayOfTheSettingsTimesAFinishedAnimationsDeath) {
  (void)TweenSettings::Current();
  Entity& e = world.Dormant("Mover");
  auto& m = e.AddComponent<ScaleAnimation>();
  m.duration = 0.3f;
  m._destroyOnFinish = true;
  Ref<Entity> ref(&e);
  e.SetActive(true);
  // The death is due at 0.3 + 0.2 = 0.5 s, between the checks at 0.45 s and 0.55 s.
  world.RunFor(0.45);
  EXPECT_TRUE(ref);
  world.RunFor(0.1);
  EXPECT_FALSE(ref);
}

}  // namespace

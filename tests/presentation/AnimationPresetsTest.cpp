/*
 * Plays a move, a scale and a rotation preset together on one transform and checks where it ends
 * up. Each preset is a plain object whose fields are set before Play starts the tween.
 */
#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "presentation/Move.h"
#include "presentation/Rotation.h"
#include "presentation/Scale.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(AnimationPresetsTest, EachPresetPlaysItsTweenWithItsEaseAndRelativeFlag) {
  AnimationTestWorld world;
  Entity& e = world.Create("Thing");
  e.GetTransform().SetPosition({1, 0, 0});

  // The start (1, 0, 0) plus the relative (0, 2, 0) gives (1, 2, 0); an absolute move would lose
  // the 1 in x.
  Move move;  // relative by default
  move.to = {0, 2, 0};
  move.duration = 0.2f;
  auto moving = move.Play(e.GetTransform());
  EXPECT_EQ(moving->GetEase(), Ease::Linear);
  Scale scale;
  scale.to = 3.0f;
  scale.duration = 0.2f;
  scale.ease = Ease::OutQuad;
  EXPECT_EQ(scale.Play(e.GetTransform())->GetEase(), Ease::OutQuad);
  Rotation rotation;
  rotation.to = {0, 90, 0};
  rotation.duration = 0.2f;
  rotation.isLocal = true;
  rotation.Play(e.GetTransform());

  // The tweens last 0.2 s, so all three have finished by now.
  world.RunFor(0.3);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition() - Vector3(1, 2, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(e.GetTransform().GetLocalScale().x, 3.0f, 1e-4f);
  EXPECT_NEAR(glm::length(e.GetTransform().Forward() - Vector3(1, 0, 0)), 0.0f, 1e-3f);
}

}  // namespace

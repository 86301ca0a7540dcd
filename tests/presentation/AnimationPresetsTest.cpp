#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "presentation/Move.h"
#include "presentation/Rotation.h"
#include "presentation/Scale.h"

using namespace Pelorin;

namespace {

TEST(AnimationPresetsTest, EachPresetPlaysItsTweenWithItsEaseAndRelativeFlag) {
  Tests::AnimationTestWorld world;
  Entity& e = world.Create("Thing");
  e.GetTransform().SetPosition({1, 0, 0});

  Utilities::Move move;  // relative by default
  move.to = {0, 2, 0};
  move.duration = 0.2f;
  auto moving = move.Play(e.GetTransform());
  EXPECT_EQ(moving->GetEase(), Ease::Linear);
  Utilities::Scale scale;
  scale.to = 3.0f;
  scale.duration = 0.2f;
  scale.ease = Ease::OutQuad;
  EXPECT_EQ(scale.Play(e.GetTransform())->GetEase(), Ease::OutQuad);
  Utilities::Rotation rotation;
  rotation.to = {0, 90, 0};
  rotation.duration = 0.2f;
  rotation.isLocal = true;
  rotation.Play(e.GetTransform());

  world.RunFor(0.3);
  EXPECT_NEAR(glm::length(e.GetTransform().GetPosition() - Vector3(1, 2, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(e.GetTransform().GetLocalScale().x, 3.0f, 1e-4f);
  EXPECT_NEAR(glm::length(e.GetTransform().Forward() - Vector3(1, 0, 0)), 0.0f, 1e-3f);
}

}  // namespace

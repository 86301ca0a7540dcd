/*
 * Checks that PlayAll starts the living animations of a list and passes over a reference whose
 * entity is gone.
 */
#include "presentation/PlayAll.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "presentation/ScaleAnimation.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

TEST(PlayAllTest, PlaysEveryPresentAnimation) {
  AnimationTestWorld world;
  std::vector<Ref<QAnimation>> animations;
  std::vector<Entity*> entities;
  for (const char* name : {"A", "B", "Gone"}) {
    Entity& e = world.Dormant(name);
    auto& s = e.AddComponent<ScaleAnimation>();
    s.to = 2.0f;
    s.duration = 0.2f;
    s._playMode = AnimationPlayMode::PlayByScript;
    e.SetActive(true);
    animations.emplace_back(&s);
    entities.push_back(&e);
  }
  // The list keeps its third reference, now empty. The plain pointer entities[2] dangles from here
  // on, so only the first two are read below.
  world.GetEngine().DestroyNow(*entities[2]);
  PlayAll(animations);
  world.RunFor(0.3);
  EXPECT_NEAR(entities[0]->GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(entities[1]->GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
  EXPECT_EQ(world.LogCount(LogLevel::Info, "Play"), 2);
}

}  // namespace

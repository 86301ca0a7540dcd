// The shipped levels played headless by their input scripts: the agent swings through every anchor of
// the level, pulls the first enemy's arm and throws it, and that enemy is killed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "grabbables/ThrowableEnemy.h"
#include "player/InputScript.h"
#include "support/TestWorld.h"

namespace {

class LevelScriptsTest : public ::testing::TestWithParam<const char*> {
 protected:
  Qorra::Qorra::ThrowableEnemy& Enemy(const std::string& name) {
    Pelorin::Entity* e = Player::InputScript::FindEntity(name, world.GetEngine());
    if (!e) throw std::runtime_error(std::string("the level has no ") + name);
    return *e->GetComponent<Qorra::Qorra::ThrowableEnemy>();
  }

  Pelorin::Testing::TestWorld world;
};

TEST_P(LevelScriptsTest, TheScriptSwingsThroughAndKillsTheFirstEnemy) {
  const std::string level = GetParam();
  Pelorin::Engine& engine = world.GetEngine();
  engine.GetInput().SetScreenSize({540, 960});
  Pelorin::PhysicsWorld::Of(engine);
  engine.AddModule<Pelorin::CameraBrain>();
  ASSERT_TRUE(Pelorin::SceneFile::Load(world.ActiveScene(), level));
  auto& script = engine.AddModule<Player::InputScript>(Player::InputScript::Load(Player::InputScript::PathOf(level + "Run")));
  auto& first = Enemy("Enemy_1");
  for (int frame = 0; frame < 700 && !first.IsKilled(); ++frame) world.Frame();
  EXPECT_TRUE(script.IsDone());
  EXPECT_TRUE(first.IsKilled());
  EXPECT_FALSE(world.log.Contains(Pelorin::LogLevel::Error, "")) << "the run logs no error";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScriptsTest, ::testing::Values("Level_1", "Level_2"));

}  // namespace

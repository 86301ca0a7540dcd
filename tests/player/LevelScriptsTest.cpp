// The shipped levels played headless by their input scripts: the agent swings through every anchor of
// the level, pulls the first enemy's arm and throws it, and that enemy is killed; playing on, the script
// kills the rest, the door opens and the agent reaches the finish, which wins the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
#include "core/LoseState.h"
#include "core/SceneLoader.h"
#include "core/SettingsFacade.h"
#include "core/UnhookProp.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "grabbables/ThrowableEnemy.h"
#include "grabbables/WeaponHeap.h"
#include "level/Finish.h"
#include "level/KillTask.h"
#include "level/KillTaskDoor.h"
#include "player/InputScript.h"
#include "support/HeadlessLevel.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/ClaimRewardOnClick.h"

using namespace pelorin::testing;

namespace {

// The obstacles of a level that its script must clear: entities that break, gates that slide, heaps that
// wake (paths from a scene root).
struct Obstacles {
  std::vector<const char*> broken, slid, woken;
};

const Obstacles& ObstaclesOf(const std::string& level) {
  static const std::map<std::string, Obstacles> table = {
      {"Level_3", {{"Vases/Vase_1", "Vases/Vase_2", "Vases/Vase_3"}, {}, {}}},
      {"Level_4", {{"WindowWall/Window"}, {}, {}}},
      {"Level_7", {{}, {"Button/Gate"}, {}}},
      {"Level_10", {{"WindowWall/Window"}, {}, {}}},
      {"Level_11", {{}, {"Button/Gate"}, {"Heap"}}},
      {"Level_12", {{"WindowWall/Window"}, {"Button/Gate"}, {"Heap"}}},
  };
  static const Obstacles none;
  const auto found = table.find(level);
  return found == table.end() ? none : found->second;
}

class LevelScriptsTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The enemies' twitches draw from the program's one generator: each run starts from the same draws,
  // whichever tests ran before it.
  LevelScriptsTest() { Random::Global().Seed(5489u); }

  bool LoadLevel(const std::string& scene) {
    SetUpLikeAHeadlessRun(world.GetEngine());
    return SceneFile::Load(world.ActiveScene(), scene);
  }

  ThrowableEnemy& Enemy(const std::string& name) {
    Entity* e = InputScript::FindEntity(name, world.GetEngine());
    if (!e) throw std::runtime_error(std::string("the level has no ") + name);
    return *e->GetComponent<ThrowableEnemy>();
  }

  pelorin::testing::TestWorld world;
};

TEST_P(LevelScriptsTest, TheScriptSwingsThroughAndKillsTheFirstEnemy) {
  const std::string level = GetParam();
  Engine& engine = world.GetEngine();
  ASSERT_TRUE(LoadLevel(level));
  engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf(level + "Run")));
  auto& first = Enemy("Enemy_1");
  for (int frame = 0; frame < 1200 && !first.IsKilled(); ++frame) world.Frame();
  EXPECT_TRUE(first.IsKilled());
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

// Won by play: every enemy of the kill task dies, the door opens, and only then does the agent reach the
// finish. The script never presses the debug key that wins a level, and the agent is never killed.
TEST_P(LevelScriptsTest, TheScriptWinsTheLevelThroughTheDoorAndTheFinish) {
  const std::string level = GetParam();
  Engine& engine = world.GetEngine();
  ASSERT_TRUE(LoadLevel(level));
  const auto steps = InputScript::Load(InputScript::PathOf(level + "Run"));
  for (const InputScript::Step& step : steps) EXPECT_NE(step.key, Key::Space) << "the script wins by play";
  auto& script = engine.AddModule<InputScript>(steps);
  ASSERT_EQ(ComponentQueries::Finds<KillTask>().size(), 1u);
  ASSERT_EQ(ComponentQueries::Finds<KillTaskDoor>().size(), 1u);
  ASSERT_EQ(ComponentQueries::Finds<Finish>().size(), 1u);
  Ref<KillTask> task(ComponentQueries::Find<KillTask>());
  Ref<KillTaskDoor> door(ComponentQueries::Find<KillTaskDoor>());
  Ref<Finish> finish(ComponentQueries::Find<Finish>());
  auto* machine = CommonLazyFacade::_stateMachine();
  ASSERT_GT(task->killDesiredCount, 0);

  // A player wins a level in well under a minute; the script is quicker still.
  constexpr int kMostFrames = 60 * 60;
  int openedAt = -1, frame = 0;
  for (; frame < kMostFrames && machine->Count<WinState>() == 0 && machine->Count<LoseState>() == 0; ++frame) {
    world.Frame();
    if (openedAt < 0 && door->IsOpened()) openedAt = frame;
  }
  ASSERT_EQ(machine->Count<LoseState>(), 0) << "the agent is killed at frame " << frame;
  ASSERT_EQ(machine->Count<WinState>(), 1) << "no win in " << kMostFrames << " frames";
  EXPECT_TRUE(finish->IsObjectInside()) << "the finish wins the level";
  EXPECT_EQ(task->EnemiesKilled(), task->killDesiredCount);
  EXPECT_EQ(task->EnemiesKilled(), static_cast<int>(task->Enemies().size())) << "every enemy is thrown";
  ASSERT_GE(openedAt, 0) << "the door opens";
  EXPECT_LT(openedAt, frame - 1) << "the door opens before the agent reaches the finish";

  // What the level brings in stood in the way and was dealt with on the way to the win: what had to break
  // is gone, the gates a crate on their button slides away have slid out of the play plane, the heaps a
  // crate was pulled from have woken.
  const Obstacles& obstacles = ObstaclesOf(level);
  for (const char* path : obstacles.broken)
    EXPECT_EQ(InputScript::FindEntity(path, engine), nullptr) << path << " is broken";
  for (const char* path : obstacles.slid) {
    const Entity* gate = InputScript::FindEntity(path, engine);
    ASSERT_NE(gate, nullptr) << path;
    EXPECT_GT(gate->GetTransform().GetPosition().x, 5.0f) << path << " has slid away";
  }
  for (const char* path : obstacles.woken) {
    const Entity* heap = InputScript::FindEntity(path, engine);
    ASSERT_NE(heap, nullptr) << path;
    EXPECT_FALSE(heap->GetComponent<WeaponHeap>()->Weapons().has_value()) << path << " has woken";
  }

  // The win window opens; the script's last tap claims the level's reward, which is added to the money
  // once, and the claim goes on to the next level.
  Entity* button = InputScript::FindEntity("LevelInterface/WinWindow/Panel/Claim", engine);
  ASSERT_TRUE(button);
  Ref<ClaimRewardOnClick> claim(button->GetComponent<ClaimRewardOnClick>());
  ASSERT_TRUE(claim);
  EXPECT_FALSE(button->IsActiveInHierarchy()) << "the win window opens a moment after the win";
  const float before = CommonLazyFacade::_db()->Money.Value();
  const float reward = CommonGameplayFacade::_level()->Reward();
  ASSERT_GT(reward, 0.0f);
  const std::string played = world.ActiveScene().GetName();
  bool claimed = false;
  for (int more = 0; more < 60 * 10 && world.ActiveScene().GetName() == played; ++more) {
    world.Frame();
    if (claim) claimed = claimed || claim->IsClaimed();
  }
  EXPECT_TRUE(script.IsDone());
  EXPECT_TRUE(claimed) << "the script's last tap is on the claim button";
  // The next level follows, and after the last one a level of the loop range.
  ASSERT_NE(world.ActiveScene().GetName(), played) << "the claim loads the next level";
  ASSERT_TRUE(world.ActiveScene().GetName().starts_with("Level_"));
  const int number = std::stoi(level.substr(6));
  const int next = std::stoi(world.ActiveScene().GetName().substr(6));
  if (number < SceneLoader::CountOfLevelsInGame()) {
    EXPECT_EQ(next, number + 1);
  } else {
    const Vector2 range = SettingsFacade::coreData()->loopRangeLevel;
    EXPECT_GE(next, static_cast<int>(range.x));
    EXPECT_LE(next, static_cast<int>(range.y));
    EXPECT_GT(range.x, 1.0f) << "the loop replays the later levels";
  }
  // The next level's own progress reads the money from the preferences.
  EXPECT_FLOAT_EQ(CommonLazyFacade::_db()->Money.Value(), before + reward);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScriptsTest,
                         ::testing::Values("Level_1", "Level_2", "Level_3", "Level_4", "Level_5", "Level_6", "Level_7",
                                           "Level_8", "Level_9", "Level_10", "Level_11", "Level_12"));

// Each scene's scripted throw, watched from the throwing press: the first tap after the release on the
// first enemy is on the hook target the enemy is thrown at. Levels run along +z with +y up; the play plane is x = 0.
class ScriptedThrowTest : public LevelScriptsTest {};

// Within touching distance of the aim point: about the anchor's radius plus the torso's half-height.
constexpr float kReachesAim = 1.2f;
// Out of the play plane by no more than this, world units.
constexpr float kOffPlane = 0.05f;

TEST_P(ScriptedThrowTest, TheThrownEnemyFliesToItsAimInThePlayPlaneAndGreysOnTheFloor) {
  const std::string scene = GetParam();
  Engine& engine = world.GetEngine();
  ASSERT_TRUE(LoadLevel(scene));
  const auto steps = InputScript::Load(InputScript::PathOf(scene + "Run"));
  const auto pulled = std::find_if(steps.begin(), steps.end(), [](const InputScript::Step& step) {
    return step.kind == InputScript::Step::Kind::Release && step.target.entity.starts_with("Enemy_1/");
  });
  const auto thrown = std::find_if(
      pulled, steps.end(), [](const InputScript::Step& step) { return step.kind == InputScript::Step::Kind::Tap; });
  ASSERT_NE(thrown, steps.end()) << "the script pulls the first enemy and throws it at a tap";
  const std::string aimName = thrown->target.entity;
  // The script ends with the throw: the swing on to the finish is the winning test's.
  engine.AddModule<InputScript>(std::vector<InputScript::Step>(steps.begin(), std::next(thrown)));
  auto& enemy = Enemy("Enemy_1");
  const Vector3 aim = InputScript::FindEntity(aimName, engine)->GetTransform().GetPosition();
  const auto parts = ComponentQueries::ChildrenGets<Rigidbody>(enemy.GetEntity());
  ASSERT_EQ(parts.size(), 7u);
  auto* machine = CommonLazyFacade::_stateMachine();
  // The body's centre of mass, and its speed.
  auto centre = [&](bool velocity = false) {
    Vector3 sum(0.0f);
    float mass = 0.0f;
    for (const Rigidbody* part : parts) {
      sum += (velocity ? part->GetVelocity() : part->GetPosition()) * part->GetMass();
      mass += part->GetMass();
    }
    return sum / mass;
  };

  for (int frame = 0; frame < 700 && machine->Count<UnhookProp>() == 0; ++frame) world.Frame();
  ASSERT_EQ(machine->Count<UnhookProp>(), 1) << "the script throws the enemy";
  const Vector3 from = centre();
  world.Frames(2);
  // A throw that reads on screen: it crosses the picture in about half a second, the limbs with it.
  const Vector3 launch = centre(true);
  EXPECT_GT(glm::length(launch), 12.0f);
  EXPECT_LT(glm::length(launch), 30.0f);
  EXPECT_GT(glm::dot(glm::normalize(launch), glm::normalize(aim - from)), 0.9f) << "toward the aim";

  float nearest = glm::distance(centre(), aim), offPlane = 0.0f, fastest = 0.0f;
  for (int i = 0; i < 360; ++i) {
    world.Frame();
    nearest = std::min(nearest, glm::distance(centre(), aim));
    for (const Rigidbody* part : parts) {
      offPlane = std::max(offPlane, std::abs(part->GetPosition().x));
      fastest = std::max(fastest, glm::length(part->GetVelocity()));
    }
  }
  EXPECT_LT(nearest, kReachesAim) << "the body reaches " << aimName;
  EXPECT_LT(offPlane, kOffPlane);
  EXPECT_LT(fastest, 40.0f) << "no limb whips off on its own";
  EXPECT_TRUE(enemy.IsKilled());
  // Down on the floor, at rest but for its twitching, its skin grey.
  for (const Rigidbody* part : parts) {
    SCOPED_TRACE(part->GetEntity().GetName());
    EXPECT_LT(glm::length(part->GetVelocity()), 1.5f);
    EXPECT_GT(part->GetPosition().y, -0.05f);
    EXPECT_LT(part->GetPosition().y, 1.5f);
  }
  for (MeshRenderer* skin : ComponentQueries::ChildrenGets<MeshRenderer>(enemy.GetEntity()))
    EXPECT_NEAR(skin->GetMaterial().GetColor().r, enemy._deathMaterial.r, 1e-3f);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScriptedThrowTest,
                         ::testing::Values("Level_1", "Level_2", "Level_5", "Level_6", "Level_9", "Level_12",
                                           "Sandbox"));

}  // namespace

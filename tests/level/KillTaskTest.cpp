/*
 * Follows a kill from the enemy to the task that counts it, and on to what depends on the count: a
 * door that opens at the target, a label that prints the progress and a popup that flashes after
 * the door has opened. The task gathers its enemies when it starts, so a test must create them
 * before the first frame that follows the task. Kills made between frames show in the count, the
 * door and the label once frames have run.
 */
#include "level/KillTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelObjectScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/DoorOpenPopup.h"
#include "level/KillTaskDoor.h"
#include "level/KillTaskLabel.h"
#include "presentation/MovementAnimation.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class KillTaskTest : public LevelObjectScene {
 protected:
  KillTask& MakeTask(int desired) {
    auto& task = world.Create("KillTask").AddComponent<KillTask>();
    task.killDesiredCount = desired;
    return task;
  }

  /// A door with a leaf that slides up by script, its Opened counted.
  KillTaskDoor& MakeDoor(KillTask* task) {
    Entity& root = world.Create("Door");
    // The door is activated only after its leaf, task and listener are in place.
    root.SetActive(false);
    Entity& leaf = world.Create("Leaf", root);
    auto& slide = leaf.AddComponent<MovementAnimation>();
    // The leaf stays still until the door plays it, so a play count above zero shows that the door
    // did so.
    slide.SetPlayMode(AnimationPlayMode::PlayByScript);
    slide.isEndPointModee = false;
    slide._axis = Axis::Y;
    slide.to = 3.0f;
    slide._isRelative = true;
    slide.duration = 0.5f;
    // Points at the leaf of the latest door only, and is dead after ClearScene until another door
    // is made.
    leafAnimation = &slide;
    auto& door = root.AddComponent<KillTaskDoor>();
    door._killTask = Ref<KillTask>(task);
    // Sums the openings of all doors made in a test; a test that makes several for separate cases
    // sets it back to 0.
    door.Opened.Add([this] { ++opened; });
    root.SetActive(true);
    return door;
  }

  void ClearScene() {
    // Works on a copy, since destroying entities may change the scene's own list of roots. The
    // frame afterwards carries the destruction out.
    const std::vector<Entity*> roots = world.ActiveScene().Roots();
    for (Entity* root : roots) world.GetEngine().Destroy(*root);
    world.Frame();
  }

  MovementAnimation* leafAnimation = nullptr;
  int opened = 0;
};

TEST_F(KillTaskTest, CountsEachEnemyPresentAtTheStartOnceAndForGood) {
  Enemy first = MakeEnemy("First");
  Enemy second = MakeEnemy("Second");
  Enemy third = MakeEnemy("Third");
  KillTask& task = MakeTask(3);
  // The task collects its enemies in this frame, so the one created next is not on its list.
  world.Frame();
  Enemy late = MakeEnemy("Late");
  ASSERT_EQ(task.Enemies().size(), 3u);
  EXPECT_EQ(task.EnemiesKilled(), 0);

  first.Kill();
  // The same body dying again (another limb thrown, a second set of listeners) is still one kill.
  first.Kill();
  first.Kill();
  // Its death must leave the count alone, because it arrived after the list was made.
  late.Kill();
  world.Frame();
  EXPECT_EQ(task.EnemiesKilled(), 1);
  EXPECT_FALSE(task.IsCompleted());

  // A dead body that is removed stays counted; a living one that is removed never counts.
  world.GetEngine().DestroyNow(first.enemy->GetEntity());
  world.GetEngine().DestroyNow(third.enemy->GetEntity());
  world.Frames(2);
  EXPECT_EQ(task.EnemiesKilled(), 1);
  second.Kill();
  world.Frame();
  // First and Second make 2. Third was removed alive, so the target of 3 can no longer be reached.
  EXPECT_EQ(task.EnemiesKilled(), 2);
}

TEST_F(KillTaskTest, WithNoEnemiesTheCountStaysZero) {
  KillTask& task = MakeTask(1);
  world.Frames(3);
  EXPECT_TRUE(task.Enemies().empty());
  EXPECT_EQ(task.EnemiesKilled(), 0);
  EXPECT_FALSE(task.IsCompleted());
}

struct DoorCase {
  const char* name;
  int desired;
  int enemies;
  std::vector<int> killsPerFrame;  // enemies killed before each frame
  int openedAfterFrame;            // 1-based; 0: stays closed
};

TEST_F(KillTaskTest, TheDoorOpensOnceWhenTheCountReachesTheTarget) {
  // In "one by one" the first frame sees 1 of 2 kills, the second sees nothing new, and the kill
  // before the third brings the count to 2, so the door opens in that same frame. The frames after
  // an opening show that it does not open twice.
  const std::vector<DoorCase> cases = {
      {"a target of 0 opens in the first frame", 0, 1, {0, 0}, 1},
      {"one by one", 2, 2, {1, 0, 1, 0}, 3},
      {"short of the target", 2, 2, {1, 0, 0}, 0},
      {"more enemies than the target", 1, 3, {0, 1, 1, 1}, 2},
      {"two at once step over the target", 1, 2, {0, 2, 0}, 2},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Enemy> enemies;
    enemies.reserve(static_cast<std::size_t>(c.enemies));
    for (int i = 0; i < c.enemies; ++i) enemies.push_back(MakeEnemy("Enemy" + std::to_string(i)));
    KillTask& task = MakeTask(c.desired);
    KillTaskDoor& door = MakeDoor(&task);
    opened = 0;
    int killed = 0;
    int openedAt = 0;
    for (std::size_t frame = 0; frame < c.killsPerFrame.size(); ++frame) {
      // The index runs on across the frames, so each kill falls on an enemy not killed before.
      for (int k = 0; k < c.killsPerFrame[frame]; ++k) enemies[static_cast<std::size_t>(killed++)].Kill();
      world.Frame();
      // Keeps only the first frame in which the door was seen open, counted from 1, so 0 can stand
      // for never.
      if (opened && !openedAt) openedAt = static_cast<int>(frame) + 1;
    }
    EXPECT_EQ(openedAt, c.openedAfterFrame);
    EXPECT_EQ(opened, c.openedAfterFrame ? 1 : 0);
    EXPECT_EQ(door.IsOpened(), c.openedAfterFrame != 0);
    // An opened door switches itself off, while one still short of its target stays enabled.
    EXPECT_EQ(door.IsEnabled(), c.openedAfterFrame == 0);
    EXPECT_EQ(leafAnimation->Plays() > 0, c.openedAfterFrame != 0);
    // Enemies left standing would be collected by the next case's task and upset its count.
    ClearScene();
  }
}

TEST_F(KillTaskTest, AnOpenedDoorSwitchedOnAgainStaysOpenAndItsLeafSlidesUp) {
  KillTask& task = MakeTask(0);
  KillTaskDoor& door = MakeDoor(&task);
  Transform& leaf = leafAnimation->GetTransform();
  const float closedY = leaf.GetPosition().y;
  world.Frame();
  ASSERT_EQ(opened, 1);
  // Twice the slide's 0.5 s, so the leaf has come to rest.
  world.RunFor(1.0);
  EXPECT_NEAR(leaf.GetPosition().y, closedY + 3.0f, 1e-3f);
  // The target is still met, so the door has to remember that it opened: it switches itself off
  // again without raising Opened.
  door.SetEnabled(true);
  world.Frames(3);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(door.IsEnabled());
}

TEST_F(KillTaskTest, ADoorWithoutItsTaskSaysSoOnceAndStaysClosed) {
  KillTaskDoor& door = MakeDoor(nullptr);
  world.Frames(5);
  EXPECT_EQ(opened, 0);
  // Five frames give a single message, so the door does not repeat it each frame.
  EXPECT_EQ(world.LogCount(LogLevel::Error, "KillTaskDoor: no kill task is set on Door!"), 1);
  EXPECT_FALSE(door.IsOpened());

  // A task destroyed under an open-able door is missing too.
  world.log.Clear();
  KillTask& task = MakeTask(5);
  KillTaskDoor& second = MakeDoor(&task);
  world.Frame();
  world.GetEngine().DestroyNow(task.GetEntity());
  EXPECT_NO_THROW(world.Frames(2));
  EXPECT_FALSE(second.IsOpened());
  EXPECT_EQ(world.LogCount(LogLevel::Error, "KillTaskDoor: no kill task is set on Door!"), 1);
}

TEST_F(KillTaskTest, TheLabelShowsTheRunningCountEveryFrame) {
  Enemy enemy = MakeEnemy("Enemy");
  MakeEnemy("Other");
  KillTask& task = MakeTask(1);
  MakeDoor(&task);
  Entity& e = world.Create("Label");
  e.SetActive(false);
  auto& text = e.AddComponent<Text>();
  auto& label = e.AddComponent<KillTaskLabel>();
  label._preText = "Kills ";
  label._afterText = "!";
  e.SetActive(true);  // no task of its own: the scene's
  world.Frame();
  EXPECT_EQ(text.GetText(), "Kills 0/1!");
  enemy.Kill();
  // With two frames it doesn't matter whether the task or the label updates first within a frame.
  world.Frames(2);
  EXPECT_EQ(text.GetText(), "Kills 1/1!");
  // Changed after the task was completed, to show that the label reads the target afresh and keeps
  // no copy.
  task.killDesiredCount = 4;
  world.Frame();
  EXPECT_EQ(text.GetText(), "Kills 1/4!") << "the label goes on after the door has opened";
}

TEST_F(KillTaskTest, ALabelWithNothingToShowSaysSoAndLeavesItsTextAlone) {
  Entity& e = world.Create("Label");
  e.SetActive(false);
  auto& text = e.AddComponent<Text>();
  text.SetText("as set");
  e.AddComponent<KillTaskLabel>();
  e.SetActive(true);
  EXPECT_NO_THROW(world.Frames(3));
  EXPECT_EQ(text.GetText(), "as set");
  EXPECT_EQ(world.LogCount(LogLevel::Error, "KillTaskLabel: no kill task for Label!"), 1);
}

TEST_F(KillTaskTest, ThePopupFlashesAfterTheDoorOpensAndFadesOut) {
  KillTask& task = MakeTask(1);
  Enemy enemy = MakeEnemy("Enemy");
  MakeDoor(&task);
  Entity& canvas = world.Create("Canvas");
  canvas.AddComponent<Canvas>();
  Entity& e = world.Create("Popup", canvas);
  e.SetActive(false);
  auto& text = e.AddComponent<Text>();
  text.SetText("DOOR OPEN");
  // Starts invisible, so any alpha seen later comes from the flash.
  text.SetAlpha(0.0f);
  e.AddComponent<DoorOpenPopup>();  // the scene's door
  e.SetActive(true);
  // Time passes before the kill to show that switching the popup on does not flash it.
  world.RunFor(0.5);
  EXPECT_EQ(text.GetAlpha(), 0.0f);

  enemy.Kill();
  // The door opens in this frame, and the delay runs from there. The next two checks fall on
  // either side of it, about 0.1 s before and 0.05 s after.
  world.Frame();
  world.RunFor(DoorOpenPopup::kShowDelay - 0.1);
  EXPECT_EQ(text.GetAlpha(), 0.0f) << "not before the delay";
  world.RunFor(0.15);
  EXPECT_NEAR(text.GetAlpha(), 1.0f, 1e-4f);
  EXPECT_NE(e.GetTransform().GetLocalScale(), Vector3(1.0f)) << "punched";
  // Covers the wait at full alpha and the whole fade, with 0.1 s to spare, by which time the
  // punched scale has settled back to 1.
  world.RunFor(DoorOpenPopup::kFadeDelay + DoorOpenPopup::kFadeDuration + 0.1);
  EXPECT_NEAR(text.GetAlpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(e.GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
}

TEST_F(KillTaskTest, APopupGoneBeforeItsFlashIsPassedOver) {
  KillTask& task = MakeTask(0);
  MakeDoor(&task);
  Entity& e = world.Create("Popup");
  e.AddComponent<Text>();
  e.AddComponent<DoorOpenPopup>();
  world.Frame();
  ASSERT_EQ(opened, 1);
  // The door has opened but the flash is still pending, so the delayed part has to cope with a
  // popup that is gone.
  world.GetEngine().Destroy(e);
  EXPECT_NO_THROW(world.RunFor(2.0));
}

TEST_F(KillTaskTest, APopupWithoutADoorSaysSo) {
  // No door exists in this scene, so the popup finds none and reports it once over the two frames.
  world.Create("Popup").AddComponent<DoorOpenPopup>();
  EXPECT_NO_THROW(world.Frames(2));
  EXPECT_EQ(world.LogCount(LogLevel::Error, "DoorOpenPopup: no door for Popup!"), 1);
}

}  // namespace
}  // namespace pelorin::testing

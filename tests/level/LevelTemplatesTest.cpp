// The level-object templates of resources/templates load wired as the level designs expect of them.
#include <gtest/gtest.h>

#include "LevelObjectScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Text.h"
#include "level/Button3D.h"
#include "level/DestructableWindow.h"
#include "level/DoorOpenPopup.h"
#include "level/KillTask.h"
#include "level/KillTaskDoor.h"
#include "level/KillTaskLabel.h"
#include "level/Platform.h"
#include "level/Platform3D.h"
#include "level/Spikes.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using LevelTemplatesTest = LevelObjectScene;

// Finds a descendant by a path such as "Sign/Count". The path must exist, because the result is
// dereferenced without a check and a wrong one would crash instead of failing an expectation.
Entity& Child(Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity(); }

// Counts only lines of level Error, so warnings and information in the log don't fail a test.
int Errors(const LogCapture& log) {
  int errors = 0;
  for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error ? 1 : 0;
  return errors;
}

// The task wants one kill, so the single enemy's death has to take the label from "0/1" to "1/1"
// and open the door.
TEST_F(LevelTemplatesTest, TheDoorCarriesItsTaskCountAndPopupAndSinksWhenTheEnemyDies) {
  Enemy enemy = MakeEnemy("Enemy");
  Entity& door = Instantiate("KillTaskDoor");
  auto* component = door.GetComponent<KillTaskDoor>();
  ASSERT_NE(component, nullptr);
  ASSERT_TRUE(component->_killTask);
  EXPECT_EQ(component->_killTask->killDesiredCount, 1);
  auto* label = Child(door, "Sign/Count").GetComponent<KillTaskLabel>();
  ASSERT_NE(label, nullptr);
  // Compares identity, not content: the label must point at the door's own task object, or it
  // could show a count the door doesn't follow.
  EXPECT_EQ(label->_killTask.Get(), component->_killTask.Get());
  auto* popup = Child(door, "Sign/Popup").GetComponent<DoorOpenPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_door.Get(), component);
  EXPECT_EQ(Child(door, "Sign/Popup").GetComponent<Text>()->GetAlpha(), 0.0f) << "hidden until the door opens";

  Transform& leaf = Child(door, "Leaf").GetTransform();
  // The closed height is read before any frame runs, as the base for the sinking distance checked
  // after the kill.
  const float closedY = leaf.GetPosition().y;
  world.Frames(3);
  EXPECT_EQ(Child(door, "Sign/Count").GetComponent<Text>()->GetText(), "0/1");
  enemy.Kill();
  world.RunFor(2.0);
  EXPECT_TRUE(component->IsOpened());
  EXPECT_EQ(Child(door, "Sign/Count").GetComponent<Text>()->GetText(), "1/1");
  EXPECT_LT(leaf.GetPosition().y, closedY - 9.0f) << "the leaf has sunk out of the way";
  EXPECT_EQ(Errors(world.log), 0);
}

TEST_F(LevelTemplatesTest, TheHazardsAndFixturesAreWiredToTheirOwnParts) {
  Entity& window = Instantiate("DestructableWindow");
  auto* pane = window.GetComponent<DestructableWindow>();
  ASSERT_NE(pane, nullptr);
  // Both references are dereferenced next, so a missing one has to end the test here.
  ASSERT_TRUE(pane->_collider && pane->_dust);
  EXPECT_FALSE(pane->_collider->IsTrigger());
  EXPECT_FALSE(pane->_dust->IsActiveSelf());
  EXPECT_EQ(ComponentQueries::ChildrenGets<Rigidbody>(*pane->_dust).size(), 0u) << "shards wait switched off";

  Entity& spikes = Instantiate("Spikes");
  ASSERT_NE(spikes.GetComponent<Spikes>(), nullptr);
  ASSERT_TRUE(spikes.GetComponent<Spikes>()->_impactEffect);
  EXPECT_FALSE(spikes.GetComponent<Spikes>()->_impactEffect->IsActiveSelf());

  Entity& platform = Instantiate("Platform");
  auto* mover = Child(platform, "Body").GetComponent<Platform>();
  ASSERT_NE(mover, nullptr);
  EXPECT_EQ(mover->_pathPoints.size(), 2u);

  Entity& button = Instantiate("Button3D");
  auto* gate = Child(button, "Gate").GetComponent<Platform3D>();
  ASSERT_NE(gate, nullptr);
  // The gate must refer to the button of this very instance, not merely to some Button3D.
  EXPECT_EQ(gate->_button3D.Get(), Child(button, "Button").GetComponent<Button3D>());

  // Nothing touches the platform or the button in these frames, so the platform has to set off by
  // itself, and the log must stay free of errors for the four fixtures together.
  world.Frames(30);
  EXPECT_GT(Child(platform, "Body").GetTransform().GetPosition().z, 1.0f) << "travelling to its second point";
  EXPECT_EQ(Errors(world.log), 0);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the publisher's start-up step and two small marker components. The step is expected among
 * the registered ones, makes a single root manager in the persistent scene when the steps run, and
 * must not make another on repeated runs, direct calls or scene loads. The marker test covers
 * keeping an entity across a load and hiding one whenever it is enabled.
 */
#include "publisher/VantoroInitializeSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/StartupSteps.h"
#include "publisher/DropDownMenu.h"
#include "publisher/PublisherMarkers.h"
#include "publisher/VTFpsManager.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Counts roots by name, since FindRoot returns one entity and wouldn't reveal a duplicate.
int ManagersIn(Scene& scene) {
  int n = 0;
  for (Entity* root : scene.Roots())
    if (root->GetName() == VantoroInitializeSettings::kManagerName) ++n;
  return n;
}

TEST(VantoroInitializeSettingsTest, TheStartUpStepMakesOneRootManagerThatOutlivesSceneLoads) {
  const auto& steps = StartupSteps::All();
  EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const StartupSteps::Entry& e) {
    return e.name == "pelorin::game::VantoroInitializeSettings::Initialize";
  }));

  TestWorld world;
  world.engine.Scenes().Register("A", [](Scene&) {});
  world.engine.Scenes().Register("B", [](Scene&) {});
  Scene& persistent = world.engine.Scenes().Persistent();
  EXPECT_FALSE(StartupSteps::HaveRun(world.engine));
  StartupSteps::RunOnce(world.engine);
  // The second run must do nothing, which the count of one below confirms.
  StartupSteps::RunOnce(world.engine);
  EXPECT_TRUE(StartupSteps::HaveRun(world.engine));
  ASSERT_EQ(ManagersIn(persistent), 1);
  // Held as a Ref so that the check after the loads can tell whether the entity is still alive.
  Ref<Entity> manager = persistent.FindRoot(VantoroInitializeSettings::kManagerName);
  // Its debug menu comes with it. The frame-rate overlay is not drawn over play until something asks
  // for it; the first ask makes the run's one.
  EXPECT_NE(world.engine.Find<DropDownMenu>(), nullptr);
  EXPECT_EQ(world.engine.Find<VTFpsManager>(), nullptr);
  VTFpsManager* placed = &VTFpsManager::Instance();
  EXPECT_EQ(world.engine.Find<VTFpsManager>(), placed);

  // Returning to A covers loading a scene for the second time as well.
  for (const char* scene : {"A", "B", "A"}) {
    world.engine.Scenes().LoadScene(scene);
    world.Frame();
  }
  EXPECT_TRUE(manager);
  EXPECT_EQ(ManagersIn(persistent), 1);
  VantoroInitializeSettings::Initialize();  // a second call while the manager lives makes nothing
  EXPECT_EQ(ManagersIn(persistent), 1);
  EXPECT_EQ(&VTFpsManager::Instance(), placed);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

TEST(PublisherMarkersTest, DontDestroyKeepsItsEntityAndAndroidHideHidesItsOwn) {
  TestWorld world;
  world.engine.Scenes().Register("Next", [](Scene&) {});
  Entity& kept = world.Create("Kept");
  kept.AddComponent<DontDestroyScript>();
  Entity& hidden = world.Create("Hidden");
  auto& hide = hidden.AddComponent<AndroidHide>();
  EXPECT_FALSE(hidden.IsActiveSelf());
  hidden.SetActive(true);
  EXPECT_FALSE(hidden.IsActiveSelf()) << "every enabling hides it again";
  // Once disabled, the component no longer reacts, so the next activation lasts.
  hide.SetEnabled(false);
  hidden.SetActive(true);
  EXPECT_TRUE(hidden.IsActiveSelf());

  Ref<Entity> keptRef = kept;
  world.Frame();
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  ASSERT_TRUE(keptRef);
  // The entity was created in the active scene, so being found here shows that it was moved.
  EXPECT_EQ(&keptRef->GetScene(), &world.engine.Scenes().Persistent());
}

}  // namespace
}  // namespace pelorin::testing

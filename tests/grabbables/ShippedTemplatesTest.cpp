// The grabbable templates of resources/templates load and behave as the level designs expect of them.
#include <gtest/gtest.h>

#include "GrabbableScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "grabbables/Box.h"
#include "grabbables/BrokenProp.h"
#include "grabbables/ThrowableEnemy.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Instantiates the real templates instead of building entities in code, so a wrong value in a
// template fails here even when the component tests pass. The settings still come from the base
// fixture.
class ShippedTemplatesTest : public GrabbableScene {
 protected:
  // The path must exist in the template: the result of FindChild is dereferenced without a check.
  static Entity& Child(Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity(); }
};

TEST_F(ShippedTemplatesTest, AnchorsDeclareTheirKindAndLieOnTheHookTargetLayer) {
  const std::pair<const char*, HookTargetType> anchors[] = {{"Anchor3D", HookTargetType::Object3D},
                                                            {"Anchor2D", HookTargetType::Object2D}};
  for (const auto& [name, kind] : anchors) {
    SCOPED_TRACE(name);
    Entity& anchor = Instantiate(name);
    ASSERT_NE(anchor.GetComponent<HookTarget>(), nullptr);
    EXPECT_EQ(anchor.GetComponent<HookTarget>()->Type(), kind);
    EXPECT_EQ(anchor.GetLayer(), kHookLayer);
    // The first child is checked too, since the layer has to hold below the root as well.
    EXPECT_EQ(anchor.GetTransform().GetChild(0).GetEntity().GetLayer(), kHookLayer);
  }
}

TEST_F(ShippedTemplatesTest, EveryPartOfTheEnemyIsAPosedLimbToPullBy) {
  Entity& enemy = Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<ThrowableEnemy>();
  ASSERT_NE(component, nullptr);
  const auto weapons = ComponentQueries::ChildrenGets<Weapon>(enemy).size();
  // The count keeps the loop below honest: with no bodies found it would pass without checking
  // anything.
  EXPECT_EQ(weapons, 7u);
  for (Rigidbody* body : ComponentQueries::ChildrenGets<Rigidbody>(enemy)) {
    Entity& part = body->GetEntity();
    SCOPED_TRACE(part.GetName());
    EXPECT_TRUE(body->IsKinematic());
    ASSERT_NE(part.GetComponent<Weapon>(), nullptr);
    // Compared with the enemy's own factor, not a fixed number, so retuning the template does not
    // break the test.
    EXPECT_EQ(part.GetComponent<Weapon>()->throwForceFactor, component->_throwFactor);
    ASSERT_NE(part.GetComponent<HookTarget>(), nullptr);
    EXPECT_EQ(part.GetComponent<HookTarget>()->Type(), HookTargetType::Prop);
    ASSERT_NE(part.GetComponent<CableShape>(), nullptr);
    EXPECT_FALSE(part.GetComponent<CableShape>()->GetFreezeRotation());
    EXPECT_EQ(part.GetLayer(), kHookLayer);
  }
  EXPECT_FALSE(Child(enemy, "Impact").IsActiveSelf());
}

TEST_F(ShippedTemplatesTest, APulledAndThrownArmKillsTheEnemyAndTheBodyHoldsTogether) {
  Physics::SetGravity({0, -9.81f, 0});
  Entity& enemy = Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<ThrowableEnemy>();
  auto* arm = Child(enemy, "ArmL").GetComponent<Weapon>();
  Entity& torso = Child(enemy, "Torso");
  world.RunFor(0.5);
  arm->Take();
  // Only the arm was taken, yet the torso must come loose with it.
  EXPECT_FALSE(torso.GetComponent<Rigidbody>()->IsKinematic());
  EXPECT_TRUE(Child(enemy, "Impact").IsActiveSelf());
  arm->Drop();
  // The direction is not normalized: its length is about 1.41, so the push is that much stronger
  // than the drop force times the throw factor.
  arm->Body()->AddForce(Vector3(0, 1, 1) * (arm->Param()->DropForce * arm->throwForceFactor));
  // The kill comes when the drop phase ends, so the run goes 0.05 s past its 0.5 s.
  world.RunFor(kOffCollisionTime + 0.05);
  EXPECT_TRUE(component->IsKilled());
  // The joints keep the arm at the shoulder while the body flies.
  const float reach = glm::distance(arm->GetTransform().GetPosition(), torso.GetTransform().GetPosition());
  EXPECT_LT(reach, 0.8f);
  // The fade waits out its delay and then runs its duration; the extra 0.1 s makes sure the final
  // colour is reached.
  world.RunFor(component->_animateColorsDelay + component->_deathColorDuration + 0.1);
  const Color skin =
      torso.GetTransform().GetChild(0).GetEntity().GetComponent<MeshRenderer>()->GetMaterial().GetColor();
  EXPECT_NEAR(skin.r, component->_deathMaterial.r, 1e-3f);
}

TEST_F(ShippedTemplatesTest, AThrownBoxShattersOnTheFloor) {
  Physics::SetGravity({0, -9.81f, 0});
  Entity& floor = world.Create("Floor");
  // A floor one unit thick centred at y = -0.5 has its top at y = 0, so the box starts three units
  // above it.
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({10, 1, 40});
  Entity& box = Instantiate("Box", Vector3(0, 3, 0), IdentityRotation());
  Ref<Entity> alive(&box);
  Box* weapon = box.GetComponent<Box>();
  ASSERT_NE(weapon, nullptr);
  weapon->Take();
  weapon->Drop();
  // Falling three units takes about 0.8 s, which leaves ample time for the box to shatter and be
  // removed.
  world.RunFor(3.0);
  EXPECT_FALSE(alive);
  // Finding the dust among the scene's roots shows it was detached from the box; as a child it
  // would have gone with it.
  EXPECT_NE(world.ActiveScene().FindRoot("Dust"), nullptr);
}

TEST_F(ShippedTemplatesTest, TheBreakablePropShatters) {
  Entity& vase = Instantiate("BrokenProp", Vector3(0, 0, 5), IdentityRotation());
  EXPECT_EQ(vase.GetComponent<HookTarget>()->Type(), HookTargetType::BrokenProp);
  Ref<Entity> alive(&vase);
  vase.GetComponent<BrokenProp>()->Broke();
  // Three frames are enough for the prop to go, yet far short of the one-second partDestroyTime,
  // so the pieces still exist to be measured.
  world.Frames(3);
  EXPECT_FALSE(alive);
  Entity* dust = world.ActiveScene().FindRoot("Dust");
  ASSERT_NE(dust, nullptr);
  // Only speed is checked, not direction, because without a player the pieces burst outward to
  // different sides.
  for (Rigidbody* piece : ComponentQueries::ChildrenGets<Rigidbody>(*dust))
    EXPECT_GT(glm::length(piece->GetVelocity()), 0.5f);
}

}  // namespace
}  // namespace pelorin::testing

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

class ShippedTemplatesTest : public GrabbableScene {
 protected:
  static pelorin::engine::Entity& Child(pelorin::engine::Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity(); }
};

TEST_F(ShippedTemplatesTest, AnchorsDeclareTheirKindAndLieOnTheHookTargetLayer) {
  const std::pair<const char*, HookTargetType> anchors[] = {{"Anchor3D", HookTargetType::Object3D},
                                                                    {"Anchor2D", HookTargetType::Object2D}};
  for (const auto& [name, kind] : anchors) {
    SCOPED_TRACE(name);
    pelorin::engine::Entity& anchor = pelorin::engine::Instantiate(name);
    ASSERT_NE(anchor.GetComponent<HookTarget>(), nullptr);
    EXPECT_EQ(anchor.GetComponent<HookTarget>()->Type(), kind);
    EXPECT_EQ(anchor.GetLayer(), kHookLayer);
    EXPECT_EQ(anchor.GetTransform().GetChild(0).GetEntity().GetLayer(), kHookLayer);
  }
}

TEST_F(ShippedTemplatesTest, EveryPartOfTheEnemyIsAPosedLimbToPullBy) {
  pelorin::engine::Entity& enemy = pelorin::engine::Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<ThrowableEnemy>();
  ASSERT_NE(component, nullptr);
  const auto weapons = ComponentQueries::ChildrenGets<Weapon>(enemy).size();
  EXPECT_EQ(weapons, 7u);
  for (pelorin::engine::Rigidbody* body : ComponentQueries::ChildrenGets<pelorin::engine::Rigidbody>(enemy)) {
    pelorin::engine::Entity& part = body->GetEntity();
    SCOPED_TRACE(part.GetName());
    EXPECT_TRUE(body->IsKinematic());
    ASSERT_NE(part.GetComponent<Weapon>(), nullptr);
    EXPECT_EQ(part.GetComponent<Weapon>()->throwForceFactor, component->_throwFactor);
    ASSERT_NE(part.GetComponent<HookTarget>(), nullptr);
    EXPECT_EQ(part.GetComponent<HookTarget>()->Type(), HookTargetType::Prop);
    ASSERT_NE(part.GetComponent<pelorin::engine::CableShape>(), nullptr);
    EXPECT_FALSE(part.GetComponent<pelorin::engine::CableShape>()->GetFreezeRotation());
    EXPECT_EQ(part.GetLayer(), kHookLayer);
  }
  EXPECT_FALSE(Child(enemy, "Impact").IsActiveSelf());
}

TEST_F(ShippedTemplatesTest, APulledAndThrownArmKillsTheEnemyAndTheBodyHoldsTogether) {
  pelorin::engine::Physics::SetGravity({0, -9.81f, 0});
  pelorin::engine::Entity& enemy = pelorin::engine::Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<ThrowableEnemy>();
  auto* arm = Child(enemy, "ArmL").GetComponent<Weapon>();
  pelorin::engine::Entity& torso = Child(enemy, "Torso");
  world.RunFor(0.5);
  arm->Take();
  EXPECT_FALSE(torso.GetComponent<pelorin::engine::Rigidbody>()->IsKinematic());
  EXPECT_TRUE(Child(enemy, "Impact").IsActiveSelf());
  arm->Drop();
  arm->Body()->AddForce(Vector3(0, 1, 1) * (arm->Param()->DropForce * arm->throwForceFactor));
  world.RunFor(kOffCollisionTime + 0.05);
  EXPECT_TRUE(component->IsKilled());
  // The joints keep the arm at the shoulder while the body flies.
  const float reach = glm::distance(arm->GetTransform().GetPosition(), torso.GetTransform().GetPosition());
  EXPECT_LT(reach, 0.8f);
  world.RunFor(component->_animateColorsDelay + component->_deathColorDuration + 0.1);
  const pelorin::engine::Color skin = torso.GetTransform().GetChild(0).GetEntity().GetComponent<pelorin::engine::MeshRenderer>()->GetMaterial().GetColor();
  EXPECT_NEAR(skin.r, component->_deathMaterial.r, 1e-3f);
}

TEST_F(ShippedTemplatesTest, AThrownBoxShattersOnTheFloor) {
  pelorin::engine::Physics::SetGravity({0, -9.81f, 0});
  pelorin::engine::Entity& floor = world.Create("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<pelorin::engine::BoxCollider>().SetSize({10, 1, 40});
  pelorin::engine::Entity& box = pelorin::engine::Instantiate("Box", Vector3(0, 3, 0), pelorin::engine::IdentityRotation());
  pelorin::engine::Ref<pelorin::engine::Entity> alive(&box);
  Box* weapon = box.GetComponent<Box>();
  ASSERT_NE(weapon, nullptr);
  weapon->Take();
  weapon->Drop();
  world.RunFor(3.0);
  EXPECT_FALSE(alive);
  EXPECT_NE(world.ActiveScene().FindRoot("Dust"), nullptr);
}

TEST_F(ShippedTemplatesTest, TheBreakablePropShatters) {
  pelorin::engine::Entity& vase = pelorin::engine::Instantiate("BrokenProp", Vector3(0, 0, 5), pelorin::engine::IdentityRotation());
  EXPECT_EQ(vase.GetComponent<HookTarget>()->Type(), HookTargetType::BrokenProp);
  pelorin::engine::Ref<pelorin::engine::Entity> alive(&vase);
  vase.GetComponent<BrokenProp>()->Broke();
  world.Frames(3);
  EXPECT_FALSE(alive);
  pelorin::engine::Entity* dust = world.ActiveScene().FindRoot("Dust");
  ASSERT_NE(dust, nullptr);
  for (pelorin::engine::Rigidbody* piece : ComponentQueries::ChildrenGets<pelorin::engine::Rigidbody>(*dust))
    EXPECT_GT(glm::length(piece->GetVelocity()), 0.5f);
}

}  // namespace
}  // namespace pelorin::testing

// The grabbable templates of resources/templates load and behave as the level designs expect of them.
#include <gtest/gtest.h>

#include "GrabbableScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "grabbables/Box.h"
#include "grabbables/BrokenProp.h"
#include "grabbables/ThrowableEnemy.h"

namespace GrabbableTests {
namespace {

class ShippedTemplatesTest : public GrabbableScene {
 protected:
  static Pelorin::Entity& Child(Pelorin::Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity(); }
};

TEST_F(ShippedTemplatesTest, AnchorsDeclareTheirKindAndLieOnTheHookTargetLayer) {
  const std::pair<const char*, Player::HookTargetType> anchors[] = {{"Anchor3D", Player::HookTargetType::Object3D},
                                                                    {"Anchor2D", Player::HookTargetType::Object2D}};
  for (const auto& [name, kind] : anchors) {
    SCOPED_TRACE(name);
    Pelorin::Entity& anchor = Pelorin::Instantiate(name);
    ASSERT_NE(anchor.GetComponent<Player::HookTarget>(), nullptr);
    EXPECT_EQ(anchor.GetComponent<Player::HookTarget>()->Type(), kind);
    EXPECT_EQ(anchor.GetLayer(), kHookLayer);
    EXPECT_EQ(anchor.GetTransform().GetChild(0).GetEntity().GetLayer(), kHookLayer);
  }
}

TEST_F(ShippedTemplatesTest, EveryPartOfTheEnemyIsAPosedLimbToPullBy) {
  Pelorin::Entity& enemy = Pelorin::Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<Qorra::Qorra::ThrowableEnemy>();
  ASSERT_NE(component, nullptr);
  const auto weapons = Qorra::Utilities::ComponentQueries::ChildrenGets<Qorra::Weapon>(enemy).size();
  EXPECT_EQ(weapons, 7u);
  for (Pelorin::Rigidbody* body : Qorra::Utilities::ComponentQueries::ChildrenGets<Pelorin::Rigidbody>(enemy)) {
    Pelorin::Entity& part = body->GetEntity();
    SCOPED_TRACE(part.GetName());
    EXPECT_TRUE(body->IsKinematic());
    ASSERT_NE(part.GetComponent<Qorra::Weapon>(), nullptr);
    EXPECT_EQ(part.GetComponent<Qorra::Weapon>()->throwForceFactor, component->_throwFactor);
    ASSERT_NE(part.GetComponent<Player::HookTarget>(), nullptr);
    EXPECT_EQ(part.GetComponent<Player::HookTarget>()->Type(), Player::HookTargetType::Prop);
    ASSERT_NE(part.GetComponent<Pelorin::CableShape>(), nullptr);
    EXPECT_FALSE(part.GetComponent<Pelorin::CableShape>()->GetFreezeRotation());
    EXPECT_EQ(part.GetLayer(), kHookLayer);
  }
  EXPECT_FALSE(Child(enemy, "Impact").IsActiveSelf());
}

TEST_F(ShippedTemplatesTest, APulledAndThrownArmKillsTheEnemyAndTheBodyHoldsTogether) {
  Pelorin::Physics::SetGravity({0, -9.81f, 0});
  Pelorin::Entity& enemy = Pelorin::Instantiate("ThrowableEnemy");
  auto* component = enemy.GetComponent<Qorra::Qorra::ThrowableEnemy>();
  auto* arm = Child(enemy, "ArmL").GetComponent<Qorra::Weapon>();
  Pelorin::Entity& torso = Child(enemy, "Torso");
  world.RunFor(0.5);
  arm->Take();
  EXPECT_FALSE(torso.GetComponent<Pelorin::Rigidbody>()->IsKinematic());
  EXPECT_TRUE(Child(enemy, "Impact").IsActiveSelf());
  arm->Drop();
  arm->Body()->AddForce(Vector3(0, 1, 1) * (arm->Param()->DropForce * arm->throwForceFactor));
  world.RunFor(kOffCollisionTime + 0.05);
  EXPECT_TRUE(component->IsKilled());
  // The joints keep the arm at the shoulder while the body flies.
  const float reach = glm::distance(arm->GetTransform().GetPosition(), torso.GetTransform().GetPosition());
  EXPECT_LT(reach, 0.8f);
  world.RunFor(component->_animateColorsDelay + component->_deathColorDuration + 0.1);
  const Pelorin::Color skin = torso.GetTransform().GetChild(0).GetEntity().GetComponent<Pelorin::MeshRenderer>()->GetMaterial().GetColor();
  EXPECT_NEAR(skin.r, component->_deathMaterial.r, 1e-3f);
}

TEST_F(ShippedTemplatesTest, AThrownBoxShattersOnTheFloor) {
  Pelorin::Physics::SetGravity({0, -9.81f, 0});
  Pelorin::Entity& floor = world.Create("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<Pelorin::BoxCollider>().SetSize({10, 1, 40});
  Pelorin::Entity& box = Pelorin::Instantiate("Box", Vector3(0, 3, 0), Pelorin::IdentityRotation());
  Pelorin::Ref<Pelorin::Entity> alive(&box);
  Box* weapon = box.GetComponent<Box>();
  ASSERT_NE(weapon, nullptr);
  weapon->Take();
  weapon->Drop();
  world.RunFor(3.0);
  EXPECT_FALSE(alive);
  EXPECT_NE(world.ActiveScene().FindRoot("Dust"), nullptr);
}

TEST_F(ShippedTemplatesTest, TheBreakablePropShatters) {
  Pelorin::Entity& vase = Pelorin::Instantiate("BrokenProp", Vector3(0, 0, 5), Pelorin::IdentityRotation());
  EXPECT_EQ(vase.GetComponent<Player::HookTarget>()->Type(), Player::HookTargetType::BrokenProp);
  Pelorin::Ref<Pelorin::Entity> alive(&vase);
  vase.GetComponent<BrokenProp>()->Broke();
  world.Frames(3);
  EXPECT_FALSE(alive);
  Pelorin::Entity* dust = world.ActiveScene().FindRoot("Dust");
  ASSERT_NE(dust, nullptr);
  for (Pelorin::Rigidbody* piece : Qorra::Utilities::ComponentQueries::ChildrenGets<Pelorin::Rigidbody>(*dust))
    EXPECT_GT(glm::length(piece->GetVelocity()), 0.5f);
}

}  // namespace
}  // namespace GrabbableTests

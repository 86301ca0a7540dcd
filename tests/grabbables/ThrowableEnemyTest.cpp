#include "grabbables/ThrowableEnemy.h"

#include "GrabbableScene.h"
#include "engine/render/MeshRenderer.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

const Color kSkin{0.9f, 0.2f, 0.2f, 1.0f};
const Color kDeath{0.4f, 0.4f, 0.4f, 1.0f};

// A posed ragdoll: a kinematic torso and two kinematic arms that are weapons, all sharing one skin
// material, and an impact effect that is off.
class ThrowableEnemyTest : public GrabbableScene {
 protected:
  struct Body {
    ThrowableEnemy* enemy = nullptr;
    Rigidbody* torso = nullptr;
    Weapon* leftArm = nullptr;
    Weapon* rightArm = nullptr;
    Entity* impact = nullptr;
  };

  Body MakeEnemy(const std::string& name, const Vector3& at) {
    Body b;
    Entity& root = world.Create(name);
    root.SetActive(false);
    root.GetTransform().SetPosition(at);
    Entity& torso = world.Create("Torso", root);
    // On the hook-target layer, as every part of the shipped body is.
    torso.SetLayer(kHookLayer);
    b.torso = &torso.AddComponent<Rigidbody>();
    torso.AddComponent<BoxCollider>();
    Skin(torso);
    b.leftArm = &MakeWeapon("ArmL", at + Vector3(0, 0, -2.0f), &root);
    b.rightArm = &MakeWeapon("ArmR", at + Vector3(0, 0, 2.0f), &root);
    for (Entity* e : {&torso, &b.leftArm->GetEntity(), &b.rightArm->GetEntity()}) {
      e->GetComponent<Rigidbody>()->SetKinematic(true);
      e->GetComponent<Rigidbody>()->SetUseGravity(false);
      e->GetComponent<Rigidbody>()->SetAngularDrag(0);
    }
    Skin(b.leftArm->GetEntity());
    Skin(b.rightArm->GetEntity());
    b.impact = &world.Create("Impact", root);
    b.impact->SetActive(false);
    b.enemy = &root.AddComponent<ThrowableEnemy>();
    b.enemy->_impact = Ref<Entity>(b.impact);
    b.enemy->_randomForcesAmplitude = {5, 10};
    b.enemy->_randomTorqueAmplitude = {1, 2};
    b.enemy->_delayBetweensShakes = {0.1f, 0.2f};
    b.enemy->_animateColorsDelay = 0.5f;
    b.enemy->_deathMaterial = kDeath;
    b.enemy->_deathColorDuration = 0.5f;
    root.SetActive(true);
    return b;
  }

  void Skin(Entity& e) { e.AddComponent<MeshRenderer>().SetSharedMaterial(skin); }

  static Color ColorOf(Component& part) {
    return part.GetEntity().GetComponent<MeshRenderer>()->GetMaterial().GetColor();
  }
  static float Speed(Component& part) { return glm::length(part.GetEntity().GetComponent<Rigidbody>()->GetVelocity()); }

  MaterialPtr skin = std::make_shared<Material>(kSkin);
};

TEST_F(ThrowableEnemyTest, PullingALimbMakesTheBodyLimpButNeverKillsIt) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  world.RunFor(1.0);
  // Posed: the pushes change nothing on kinematic parts.
  EXPECT_EQ(Speed(*b.torso), 0.0f);
  EXPECT_FALSE(b.impact->IsActiveSelf());

  b.leftArm->Take();
  EXPECT_FALSE(b.torso->IsKinematic());
  EXPECT_FALSE(b.leftArm->Body()->IsKinematic());
  EXPECT_FALSE(b.rightArm->Body()->IsKinematic());
  EXPECT_TRUE(b.impact->IsActiveSelf());
  // Limp, the body twitches.
  world.RunFor(1.0);
  EXPECT_GT(Speed(*b.torso), 0.0f);
  EXPECT_GT(Speed(*b.rightArm), 0.0f);
  // However long the limb is held, the enemy lives.
  world.RunFor(5.0);
  EXPECT_FALSE(b.enemy->IsKilled());
}

TEST_F(ThrowableEnemyTest, AThrownLimbKillsAtTheEndOfItsDropPhaseAndTheSkinFadesLater) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  Body bystander = MakeEnemy("Bystander", {0, 5, 0});
  b.rightArm->Take();
  world.RunFor(0.3);
  b.rightArm->Drop();
  world.RunFor(kOffCollisionTime - 0.1);
  EXPECT_FALSE(b.enemy->IsKilled());
  world.RunFor(0.15);
  EXPECT_TRUE(b.enemy->IsKilled());

  // The fade waits _animateColorsDelay, then runs _deathColorDuration.
  world.RunFor(b.enemy->_animateColorsDelay - 0.1);
  EXPECT_EQ(ColorOf(*b.torso).r, kSkin.r);
  world.RunFor(0.1 + b.enemy->_deathColorDuration + 0.05);
  for (Component* part : {static_cast<Component*>(b.torso), static_cast<Component*>(b.leftArm)}) {
    EXPECT_NEAR(ColorOf(*part).r, kDeath.r, 1e-4f);
    EXPECT_NEAR(ColorOf(*part).g, kDeath.g, 1e-4f);
  }
  // Each part faded its own material: the shared skin and the other enemy keep their colour.
  EXPECT_EQ(skin->GetColor().r, kSkin.r);
  EXPECT_EQ(ColorOf(*bystander.torso).r, kSkin.r);
  EXPECT_FALSE(bystander.enemy->IsKilled());

  // A second thrown limb fades again, toward the same colour; the enemy stays killed.
  b.leftArm->Take();
  b.leftArm->Drop();
  world.RunFor(2.0);
  EXPECT_TRUE(b.enemy->IsKilled());
  EXPECT_NEAR(ColorOf(*b.torso).b, kDeath.b, 1e-4f);
}

// The limb the hook takes leaves the hook-target layer by itself; the body hanging from it at the hand
// must not collide with the agent either.
TEST_F(ThrowableEnemyTest, TheWholeBodyIsOffTheHookTargetLayerFromTheTakeToTheEndOfTheThrow) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  Body bystander = MakeEnemy("Bystander", {0, 5, 0});
  // Every entity of a body's parts, their children included.
  auto layers = [](const Body& body) {
    std::vector<int> found;
    for (const Entity* part : {&body.torso->GetEntity(), &body.leftArm->GetEntity(), &body.rightArm->GetEntity()}) {
      found.push_back(part->GetLayer());
      for (const Transform* child : part->GetTransform().Children()) found.push_back(child->GetEntity().GetLayer());
    }
    return found;
  };
  const std::vector<int> onHookLayer(layers(b).size(), kHookLayer), onTempLayer(layers(b).size(), kTempLayer);
  ASSERT_EQ(layers(b), onHookLayer);

  b.rightArm->Take();
  EXPECT_EQ(layers(b), onTempLayer);
  EXPECT_EQ(layers(bystander), onHookLayer);
  b.rightArm->Drop();
  world.RunFor(kOffCollisionTime - 0.1);
  EXPECT_EQ(layers(b), onTempLayer) << "still in the throw's drop phase";
  world.RunFor(0.15);
  EXPECT_EQ(layers(b), onHookLayer);
}

TEST_F(ThrowableEnemyTest, ADisabledBodyStopsTwitchingAndEnablingAgainSubscribesAgain) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  b.leftArm->Take();
  world.RunFor(0.5);
  b.enemy->SetEnabled(false);
  world.Frames(2);
  const Vector3 v = b.torso->GetVelocity();
  world.RunFor(1.0);
  // No gravity and no drag: without pushes the velocity holds.
  EXPECT_NEAR(glm::length(b.torso->GetVelocity() - v), 0.0f, 1e-3f);
  EXPECT_EQ(b.leftArm->OnTake.Count(), 1u);

  b.enemy->SetEnabled(true);
  EXPECT_EQ(b.leftArm->OnTake.Count(), 2u);
  EXPECT_EQ(b.rightArm->OnDrop.Count(), 2u);
  world.RunFor(0.5);
  EXPECT_GT(glm::length(b.torso->GetVelocity() - v), 1e-3f);
}

TEST_F(ThrowableEnemyTest, ValidationGivesEveryLimbTheEnemysThrowFactorAndFreeRotation) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  b.enemy->_throwFactor = 2.5f;
  b.enemy->OnValidate();
  for (Weapon* arm : {b.leftArm, b.rightArm}) {
    EXPECT_EQ(arm->throwForceFactor, 2.5f);
    EXPECT_FALSE(arm->GetEntity().GetComponent<CableShape>()->GetFreezeRotation());
  }
}

TEST_F(ThrowableEnemyTest, TheFadeEndsQuietlyWhenTheBodyIsGone) {
  Body b = MakeEnemy("Enemy", {0, 0, 0});
  b.leftArm->Take();
  b.leftArm->Drop();
  world.RunFor(kOffCollisionTime + 0.1);
  ASSERT_TRUE(b.enemy->IsKilled());
  world.GetEngine().Destroy(b.enemy->GetEntity());
  world.RunFor(2.0);
  for (const auto& line : world.log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace pelorin::testing

#include "grabbables/Shuriken.h"

#include <gtest/gtest.h>

#include "GrabbableScene.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "framework/SmartScript.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// Stands in for the puppet enemies' body-part marker, which this test program does not link; the
/// shuriken knows the marker by its content name.
class EnemyPartMarker : public SmartScript {
 public:
  static void Reflect(engine::TypeBuilder<EnemyPartMarker>&) {}
};

}  // namespace pelorin::testing

PELORIN_CONTENT_NAME(pelorin::testing::EnemyPartMarker, "CollisionDetector");
PELORIN_REGISTER_COMPONENT(pelorin::testing::EnemyPartMarker);

namespace pelorin::testing {
namespace {

class ShurikenTest : public GrabbableScene {
 protected:
  Shuriken& Throwing(const Vector3& position) {
    Entity& e = Instantiate("Shuriken", position, IdentityRotation());
    return *e.GetComponent<Shuriken>();
  }
  /// A kinematic block, marked as an enemy part or not.
  Entity& Part(const std::string& name, const Vector3& position, bool marked) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition(position);
    e.AddComponent<Rigidbody>().SetKinematic(true);
    e.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    if (marked) e.AddComponent<EnemyPartMarker>();
    return e;
  }
  static void Throw(Shuriken& star, const Vector3& velocity) {
    star.Take();
    star.Drop();
    star.Body()->SetVelocity(velocity);
  }
};

TEST_F(ShurikenTest, HangsFrozenUntilTakenAndOnceThrownIsNeverReattached) {
  Physics::SetGravity({0, -9.81f, 0});
  Shuriken& star = Throwing({0, 5, 0});
  EXPECT_TRUE(star.Body()->IsKinematic());
  world.RunFor(0.5);
  ExpectNear(star.GetTransform().GetPosition(), {0, 5, 0});
  star.Take();
  EXPECT_FALSE(star.Body()->IsKinematic());
  EXPECT_FALSE(star.IsDropping());
  star.Drop();
  EXPECT_TRUE(star.IsDropping());
  world.RunFor(1.0);
  EXPECT_EQ(star.State(), WeaponState::Drop);
  EXPECT_LT(star.GetTransform().GetPosition().y, 4.0f) << "it falls once taken";
  // Pulled again, it still reads as dropping, so the hook selects it but attaches nothing.
  star.Take();
  EXPECT_TRUE(star.IsDropping());
}

TEST_F(ShurikenTest, SticksIntoTheFirstEnemyPartItStrikesOnly) {
  Shuriken& star = Throwing({0, 0, 0});
  Entity& first = Part("First", {0, 0, 3}, true);
  Entity& second = Part("Second", {0, 0, 6}, true);
  ParticleSystem* blood = star._bloodEffect.Get();
  ASSERT_NE(blood, nullptr);
  Throw(star, {0, 0, 20});
  world.RunFor(0.5);
  ASSERT_TRUE(star.HasEnemy());
  EXPECT_EQ(star.GetTransform().GetParent(), &first.GetTransform());
  EXPECT_TRUE(star.Body()->IsKinematic());
  EXPECT_TRUE(star.GetEntity().GetComponent<BoxCollider>()->IsTrigger());
  EXPECT_TRUE(blood->IsPlaying());
  EXPECT_NEAR(blood->GetTransform().GetPosition().z, 2.5f, 0.5f) << "the blood starts where it struck";
  // It rides along with the part it sticks in.
  const Vector3 offset = star.GetTransform().GetPosition() - first.GetTransform().GetPosition();
  first.GetTransform().SetPosition({0, 2, 3});
  world.Frames(2);
  ExpectNear(star.GetTransform().GetPosition(), first.GetTransform().GetPosition() + offset, 1e-3f);
  // A later strike on another enemy changes nothing.
  Contact contact;
  contact.collider = second.GetComponent<BoxCollider>();
  contact.entity = &second;
  star.OnContact(contact);
  EXPECT_EQ(star.GetTransform().GetParent(), &first.GetTransform());
}

TEST_F(ShurikenTest, EnemyPartsAreMarkedPuppetPartsAndThrowableEnemyLimbs) {
  struct Case {
    const char* name;
    int kind;  // 0 plain block, 1 marked block, 2 throwable enemy's torso
    bool sticks;
  };
  for (const Case& c : {Case{"wall", 0, false}, Case{"puppet part", 1, true}, Case{"throwable enemy", 2, true}}) {
    SCOPED_TRACE(c.name);
    Shuriken& star = Throwing({0, 1, 0});
    Entity* target = nullptr;
    Entity* root = nullptr;
    if (c.kind == 2) {
      root = &Instantiate("ThrowableEnemy", Vector3(0, 1, 4), IdentityRotation());
      target = &root->GetTransform().FindChild("Torso")->GetEntity();
    } else {
      target = root = &Part("Block", {0, 1, 4}, c.kind == 1);
    }
    EXPECT_EQ(Shuriken::IsEnemyPart(*target), c.sticks);
    Throw(star, (target->GetTransform().GetPosition() - Vector3(0, 1, 0)) * 5.0f);
    world.RunFor(0.6);
    EXPECT_EQ(star.HasEnemy(), c.sticks);
    // It sticks into whichever part of the body it strikes first.
    const Transform* stuckIn = star.GetTransform().GetParent();
    EXPECT_EQ(stuckIn && Shuriken::IsEnemyPart(stuckIn->GetEntity()), c.sticks);
    world.GetEngine().DestroyNow(star.GetEntity());
    world.GetEngine().DestroyNow(*root);
  }
}

}  // namespace
}  // namespace pelorin::testing

// Joints under a yank: a light limb on a heavy body, struck hard at its middle, spins faster than the
// solver's one linear guess a step can follow. Projection keeps the anchors together and leaves the
// pair's momentum alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class JointTest : public PhysicsTest {
 protected:
  JointTest() {
    physics.SetGravity(Vector3(0.0f));
    Entity& torso = Box("torso", Vector3(0, 2, 0), Vector3(0.4f, 0.8f, 0.4f));
    body = &torso.AddComponent<Rigidbody>();
    body->SetMass(5.0f);
    Entity& arm = world.Create("arm");
    arm.GetTransform().SetPosition({0, 1.6f, 0.35f});
    auto& capsule = arm.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.08f);
    capsule.SetHeight(0.6f);
    limb = &arm.AddComponent<Rigidbody>();
    limb->SetMass(0.3f);
    joint = &arm.AddComponent<BallJoint>();
    joint->SetConnectedBody(body);
    joint->SetAnchor({0, 0.3f, 0});
    Steps(1);
  }

  Vector3 Momentum() const { return body->GetVelocity() * body->GetMass() + limb->GetVelocity() * limb->GetMass(); }

  Rigidbody* body = nullptr;
  Rigidbody* limb = nullptr;
  BallJoint* joint = nullptr;
};

TEST_F(JointTest, AYankedLimbStaysOnItsJointOnlyWithProjection) {
  struct Case {
    float projection;
    float widestAtMost, widestAtLeast;
  };
  for (const Case& c : {Case{0.0f, 1e9f, 0.1f}, Case{0.02f, 0.021f, 0.0f}}) {
    SCOPED_TRACE(c.projection);
    joint->SetProjectionDistance(c.projection);
    limb->GetTransform().SetPosition({0, 1.6f, 0.35f});
    limb->GetTransform().SetRotation(IdentityRotation());
    for (Rigidbody* r : {body, limb}) {
      r->SetVelocity(Vector3(0.0f));
      r->SetAngularVelocity(Vector3(0.0f));
    }
    body->GetTransform().SetPosition({0, 2, 0});
    body->GetTransform().SetRotation(IdentityRotation());
    Steps(1);
    ASSERT_TRUE(joint->IsBuilt());
    ASSERT_LT(joint->GetSeparation(), 1e-3f);
    // Sideways at the limb's middle, away from the body: it swings about its top as fast as it can.
    limb->AddForce(Vector3(0, 0, 1500));
    Steps(1);
    const Vector3 momentum = Momentum();
    EXPECT_NEAR(momentum.z, 1500.0f * Time::kFixedDeltaTime, 1.0f) << "corrections keep the pair's momentum";
    float widest = joint->GetSeparation();
    for (int i = 0; i < 50; ++i) {
      Steps(1);
      widest = std::max(widest, joint->GetSeparation());
    }
    EXPECT_LE(widest, c.widestAtMost);
    EXPECT_GE(widest, c.widestAtLeast);
  }
}

// The corrections must not feed the yank: struck as hard as above, this way and that, and left to fall,
// the pair settles on the ground, the limb on top of it rather than whirling on inside it.
TEST_F(JointTest, AYankedLimbSettlesOnTheGround) {
  physics.SetGravity({0, -9.81f, 0});
  Ground();
  joint->SetProjectionDistance(0.02f);
  Steps(1);
  const Vector3 body0 = body->GetPosition(), limb0 = limb->GetPosition();
  for (const Vector3& yank :
       {Vector3(0, 0, 1500), Vector3(0, 0, -1500), Vector3(0, 1500, 0), Vector3(1000, 0, 1000), Vector3(-1500, 0, 0)}) {
    SCOPED_TRACE(::testing::Message() << yank.x << " " << yank.y << " " << yank.z);
    for (Rigidbody* r : {body, limb}) {
      r->SetVelocity(Vector3(0.0f));
      r->SetAngularVelocity(Vector3(0.0f));
      r->GetTransform().SetRotation(IdentityRotation());
    }
    body->GetTransform().SetPosition(body0);
    limb->GetTransform().SetPosition(limb0);
    Steps(1);
    limb->AddForce(yank);
    Steps(400);
    EXPECT_GT(limb->GetPosition().y, 0.0f) << "above the ground's top";
    EXPECT_LT(glm::length(limb->GetVelocity()), 1.0f);
    // A limb left spinning on the ground slows down; one fed by the corrections keeps whirling.
    EXPECT_LT(glm::length(limb->GetAngularVelocity()), 30.0f);
    EXPECT_LT(glm::length(body->GetVelocity()), 0.5f);
    EXPECT_LE(joint->GetSeparation(), 0.021f);
  }
}

TEST_F(JointTest, ProjectionIsNeverNegative) {
  joint->SetProjectionDistance(-1.0f);
  EXPECT_EQ(joint->GetProjectionDistance(), 0.0f);
}

}  // namespace
}  // namespace pelorin::testing

// The shipped enemy ragdoll pulled by a reeling cable and thrown the way the hook throws it: its parts stay
// where their joints hold them, however hard the light arm is yanked.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GrabbableScene.h"
#include "engine/assets/Instantiate.h"
#include "engine/cable/Cable.h"
#include "engine/cable/CablePoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "grabbables/ThrowableEnemy.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// One joint of the ragdoll, with the point of the connected body it was built on, in that body's frame.
struct JointGap {
  std::string name;
  Transform* part = nullptr;
  Transform* connected = nullptr;
  Vector3 anchor{0.0f};
  Vector3 connectedAnchor{0.0f};

  float Gap() const {
    const Vector3 own = part->TransformPoint(anchor);
    const Vector3 other = connected->TransformPoint(connectedAnchor);
    return glm::distance(own, other);
  }
};

// The hook stops reeling a prop in this close to the hand (the rig's minimum prop rope, squared 1.44).
constexpr float kReach = 1.2f;

class RagdollPullTest : public GrabbableScene {
 protected:
  RagdollPullTest() {
    settings->WeaponParams = {WeaponParam{WeaponType::Box, 1, 0.1f, 800, kOffCollisionTime}};
    Physics::SetGravity({0, -9.81f, 0});
    Entity& floor = world.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({10, 1, 60});
    enemy = &Instantiate("ThrowableEnemy");
    for (Rigidbody* body : ComponentQueries::ChildrenGets<Rigidbody>(*enemy)) {
      auto* joint = body->GetEntity().GetComponent<Joint>();
      if (!joint) continue;
      JointGap gap;
      gap.name = body->GetEntity().GetName();
      gap.part = &body->GetTransform();
      gap.connected = &joint->GetConnectedBody()->GetTransform();
      gap.anchor = joint->GetAnchor();
      gap.connectedAnchor = gap.connected->InverseTransformPoint(gap.part->TransformPoint(gap.anchor));
      joints.push_back(gap);
    }
  }

  Entity& Part(const char* name) { return enemy->GetTransform().FindChild(name)->GetEntity(); }

  /// A hand fixed in the world at `at`, reeling the part in at `speed` as the hook drags a prop.
  void Reel(Entity& part, const Vector3& at, float speed) {
    Entity& hand = world.Create("Hand");
    hand.GetTransform().SetPosition(at);
    auto& point = hand.AddComponent<CablePoint>();
    cable = &world.Create("Cable").AddComponent<Cable>();
    cable->SetLinks({CableLink{part.GetComponent<CableShape>(), 0.0f, -speed}, CableLink{&point, 0.0f, 0.0f}});
    cable->Rebuild();
    cable->Solve();
  }

  /// Steps for `seconds` and returns the widest any joint opened meanwhile. A reeling cable stops
  /// reeling once its part is within reach of the hand, as the hook's drag does.
  float WidestGap(double seconds, std::string* where = nullptr) {
    float widest = 0.0f;
    const int steps = static_cast<int>(std::lround(seconds / Time::kFixedDeltaTime));
    for (int i = 0; i < steps; ++i) {
      world.Frame(Time::kFixedDeltaTime);
      if (cable && cable->SegmentCount() > 0 && cable->GetLink(0).cableSpawnSpeed != 0.0f &&
          cable->GetDistance(0) < kReach) {
        CableLink link = cable->GetLink(0);
        link.cableSpawnSpeed = 0.0f;
        cable->SetLink(0, link);
        cable->Rebuild();
      }
      for (const JointGap& j : joints)
        if (const float gap = j.Gap(); gap > widest) {
          widest = gap;
          if (where) *where = j.name;
        }
      if (std::getenv("RAGDOLL_TRACE")) {
        std::printf("%3d", i);
        for (const JointGap& j : joints) std::printf(" %s %.3f", j.name.c_str(), j.Gap());
        std::printf("\n");
      }
    }
    return widest;
  }

  Entity* enemy = nullptr;
  Cable* cable = nullptr;
  std::vector<JointGap> joints;
};

// A joint holds its anchors together to within this much, world units, however the ragdoll is yanked:
// less than the thinnest limb, so nothing is seen to come apart.
constexpr float kJointTolerance = 0.06f;

TEST_F(RagdollPullTest, TheShippedRagdollHasAJointOnEveryPartButThePelvis) {
  EXPECT_EQ(joints.size(), 6u);
  world.RunFor(0.3);
  for (const JointGap& j : joints) EXPECT_LT(j.Gap(), 1e-3f) << j.name << " starts closed";
}

struct PullCase {
  const char* part;
  Vector3 hand;
  float speed;
};

class RagdollPullCases : public RagdollPullTest, public ::testing::WithParamInterface<PullCase> {};

TEST_P(RagdollPullCases, APulledPartDragsTheBodyAlongWithItsJointsClosed) {
  const PullCase& c = GetParam();
  world.RunFor(0.3);
  Entity& part = Part(c.part);
  auto* weapon = part.GetComponent<Weapon>();
  weapon->Take();
  Reel(part, c.hand, c.speed);
  std::string where;
  const float widest = WidestGap(1.0, &where);
  EXPECT_LT(widest, kJointTolerance) << "at " << where;
  // The whole body came along with the part, not the part alone.
  const Vector3 torso = Part("Torso").GetTransform().GetPosition();
  EXPECT_LT(glm::distance(torso, c.hand), 2.5f);
}

INSTANTIATE_TEST_SUITE_P(Limbs, RagdollPullCases,
                         ::testing::Values(PullCase{"ArmL", {0, 6, -8}, 30.0f}, PullCase{"ArmR", {0, 9, 2}, 30.0f},
                                           PullCase{"Head", {0, 8, 6}, 30.0f}, PullCase{"LegL", {0, 4, -9}, 30.0f},
                                           PullCase{"ArmL", {0, 10, 0}, 60.0f}));

TEST_F(RagdollPullTest, AThrownArmCarriesTheBodyWithItsJointsClosed) {
  world.RunFor(0.3);
  Entity& arm = Part("ArmL");
  auto* weapon = arm.GetComponent<Weapon>();
  weapon->Take();
  Reel(arm, {0, 5, -3}, 30.0f);
  WidestGap(0.5);
  // Let go and throw as the hook does: one push of the drop force times the enemy's throw factor.
  cable->SetLinks({});
  cable->Rebuild();
  weapon->Drop();
  weapon->Body()->AddForce(glm::normalize(Vector3(0, 0.3f, 1)) *
                           (weapon->Param()->DropForce * weapon->throwForceFactor));
  std::string where;
  EXPECT_LT(WidestGap(1.5, &where), kJointTolerance) << "at " << where;
  const auto* torso = Part("Torso").GetComponent<Rigidbody>();
  EXPECT_GT(torso->GetPosition().z, 2.0f) << "the whole body flew with the arm";
}

}  // namespace
}  // namespace pelorin::testing

#include "level/ExplosionForceApplier.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A dormant group of weightless pieces of 1 kg around the group's centre; one of them switched off.
class ExplosionForceApplierTest : public ::testing::Test {
 protected:
  ExplosionForceApplierTest() {
    group = &world.Create("Dust");
    group->SetActive(false);
    group->GetTransform().SetPosition({0, 2, 0});
    for (const Vector3 at : {Vector3(0, 0, 1), Vector3(0, 1, 0), Vector3(0, 0, -2), Vector3(1, 0, 0)}) {
      Entity& piece = world.Create("Piece", *group);
      piece.GetTransform().SetLocalPosition(at);
      piece.AddComponent<Rigidbody>().SetUseGravity(false);
      piece.AddComponent<SphereCollider>().SetRadius(0.1f);
      pieces.push_back(&piece);
    }
    pieces.back()->SetActive(false);
    blast = &group->AddComponent<ExplosionForceApplier>();
    blast->_force = {5.0f, 5.0f};
    blast->_radius = {0.0f, 0.0f};  // no falloff
  }
  Vector3 Velocity(int i) const { return pieces[i]->GetComponent<Rigidbody>()->GetVelocity(); }

  TestWorld world;
  Entity* group = nullptr;
  std::vector<Entity*> pieces;
  ExplosionForceApplier* blast = nullptr;
};

// A force of 5 N on 1 kg for one step of 0.02 s.
constexpr float kSpeed = 5.0f * 0.02f;

TEST_F(ExplosionForceApplierTest, SwitchedOnItPushesEveryActivePieceAwayFromItsOwnPosition) {
  group->SetActive(true);
  world.Frame(0.02f);
  const Vector3 away[] = {{0, 0, 1}, {0, 1, 0}, {0, 0, -1}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(glm::length(Velocity(i) - away[i] * kSpeed), 0.0f, 1e-4f);
  }
  pieces.back()->SetActive(true);
  EXPECT_NEAR(glm::length(Velocity(3)), 0.0f, 1e-6f) << "a piece that was off is left alone";
  // Once only: the next steps add nothing.
  world.Frame(0.02f);
  EXPECT_NEAR(glm::length(Velocity(0)), kSpeed, 1e-4f);
}

TEST_F(ExplosionForceApplierTest, BlastsFromItsOriginWithTheRadiusFalloff) {
  Entity& origin = world.Create("Origin");
  origin.GetTransform().SetPosition({0, 2, -3});
  blast->_origin = &origin.GetTransform();
  blast->_radius = {8.0f, 8.0f};
  group->SetActive(true);
  world.Frame(0.02f);
  // The first piece is 4 units from the origin, half the radius: half the force, straight along +z.
  EXPECT_NEAR(glm::length(Velocity(0) - Vector3(0, 0, 0.5f * kSpeed)), 0.0f, 1e-4f);
  // The third is 1 unit away.
  EXPECT_NEAR(glm::length(Velocity(2) - Vector3(0, 0, 7.0f / 8.0f * kSpeed)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Reads physics components from JSON scene text and checks that the field values arrive, that
 * Bullet moves and hits the bodies by them, and that a save and reload keeps them. kScene serves
 * the tests on fields, movement, rays and saving, so a change to one of its entities can touch
 * several of them; the last test brings its own scene of unusable values. ExpectFields runs after
 * a plain load and again after a reload, which holds both paths to the same values. A test has to
 * load before it looks entities up by name.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A crate of mass 2 over a static floor; a kinematic block; a pinned ball; a hinged door on a frame.
constexpr const char* kScene = R"({"entities": [
  {"name": "Floor", "pose": {"position": [0, -0.5, 0]},
   "components": [{"type": "Pelorin.BoxCollider", "fields": {"_size": [20, 1, 20], "_material": "SlipperyMaterial"}}]},
  {"name": "Crate", "pose": {"position": [0, 5, 0]}, "components": [
     {"type": "Pelorin.Rigidbody", "fields": {"_mass": 2, "_drag": 0, "_detection": "ContinuousDynamic",
                                              "_linearSleepThreshold": 0.2, "_angularSleepThreshold": 0.3}},
     {"type": "Pelorin.BoxCollider", "fields": {"_size": [1, 1, 1]}}]},
  {"name": "Block", "pose": {"position": [5, 5, 0]}, "components": [
     {"type": "Pelorin.Rigidbody", "fields": {"_isKinematic": true}},
     {"type": "Pelorin.CapsuleCollider", "fields": {"_radius": 0.25, "_height": 3, "_direction": 2}}]},
  {"name": "Pinned", "pose": {"position": [-5, 5, 0]}, "components": [
     {"type": "Pelorin.Rigidbody", "fields": {"_constraints": 4, "_angularDrag": 1.5}},
     {"type": "Pelorin.SphereCollider", "fields": {"_radius": 0.5, "_isTrigger": true, "_center": [0, 1, 0]}}]},
  {"id": 10, "name": "Frame", "pose": {"position": [0, 5, 8]}, "components": [
     {"type": "Pelorin.Rigidbody", "fields": {"_useGravity": false, "_isKinematic": true}},
     {"type": "Pelorin.BoxCollider"}]},
  {"name": "Door", "pose": {"position": [0, 5, 9]}, "components": [
     {"type": "Pelorin.Rigidbody", "fields": {"_mass": 3}},
     {"type": "Pelorin.BoxCollider", "fields": {"_size": [0.2, 2, 1]}},
     {"type": "Pelorin.HingeJoint", "fields": {"_connected": 10, "_anchor": [0, 0, -0.5], "_axis": [0, 1, 0],
                                              "_useLimits": true, "_min": 80, "_max": -10}}]},
  {"name": "Walker", "pose": {"position": [0, 1, -5]},
   "components": [{"type": "Pelorin.CharacterController", "fields": {"_radius": 0.4, "_height": 1.8, "_slopeLimit": 30}}]},
  {"name": "Ramp", "pose": {"position": [0, 0, 20]}, "components": [{"type": "Pelorin.MeshCollider", "fields": {
     "_vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1], [1, 0, 1]], "_indices": [0, 2, 1, 1, 2, 3]}}]}
]})";

class PhysicsFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // Looks the components up by name on each call and keeps nothing between calls, so it can run
  // again after a reload. A line added here covers a field for both loading and saving.
  void ExpectFields() {
    const auto& crate = Get<Rigidbody>("Crate");
    EXPECT_FLOAT_EQ(crate.GetMass(), 2.0f);
    EXPECT_EQ(crate.GetCollisionDetectionMode(), CollisionDetectionMode::ContinuousDynamic);
    EXPECT_FLOAT_EQ(crate.GetLinearSleepThreshold(), 0.2f);
    EXPECT_FLOAT_EQ(crate.GetAngularSleepThreshold(), 0.3f);
    // Read from Bullet's own body as well: the component could hold the right number while the
    // body still sleeps by Bullet's defaults.
    EXPECT_FLOAT_EQ(crate.NativeBody()->getLinearSleepingThreshold(), 0.2f);
    EXPECT_FLOAT_EQ(crate.NativeBody()->getAngularSleepingThreshold(), 0.3f);
    EXPECT_EQ(Get<BoxCollider>("Floor").GetMaterialAsset().name, "SlipperyMaterial");
    // The scene gives only the asset's name; this friction comes from the asset itself, so the
    // check shows that the name was resolved.
    EXPECT_FLOAT_EQ(Get<BoxCollider>("Floor").GetMaterial().friction, 0.02f);
    EXPECT_TRUE(Get<Rigidbody>("Block").IsKinematic());
    EXPECT_FLOAT_EQ(Get<CapsuleCollider>("Block").GetHeight(), 3.0f);
    EXPECT_EQ(Get<CapsuleCollider>("Block").GetDirection(), 2);
    // The file stores the constraint as the number 4, and this pins the enumerator it means.
    // Renumbering the enum would change what saved scenes do.
    EXPECT_EQ(Get<Rigidbody>("Pinned").GetConstraints(), RigidbodyConstraints::FreezePositionY);
    EXPECT_FLOAT_EQ(Get<Rigidbody>("Pinned").GetAngularDrag(), 1.5f);
    const auto& ball = Get<SphereCollider>("Pinned");
    EXPECT_TRUE(ball.IsTrigger());
    EXPECT_EQ(ball.GetCenter(), Vector3(0, 1, 0));
    const auto& hinge = Get<HingeJoint>("Door");
    // _connected holds the id 10, which has to be resolved to the Rigidbody of the entity with
    // that id.
    EXPECT_EQ(hinge.GetConnectedBody(), Find("Frame").GetComponent<Rigidbody>());
    EXPECT_EQ(hinge.GetAxis(), Vector3(0, 1, 0));
    EXPECT_TRUE(hinge.GetUseLimits());
    // The scene gives 80 as the minimum and -10 as the maximum; the two are expected swapped, not
    // clamped.
    EXPECT_FLOAT_EQ(hinge.GetMinAngle(), -10.0f) << "limits put in order";
    EXPECT_FLOAT_EQ(hinge.GetMaxAngle(), 80.0f);
    EXPECT_FLOAT_EQ(Get<CharacterController>("Walker").GetSlopeLimit(), 30.0f);
    EXPECT_FLOAT_EQ(Get<CharacterController>("Walker").GetRadius(), 0.4f);
    EXPECT_EQ(Get<MeshCollider>("Ramp").Vertices().size(), 4u);
  }
};

TEST_F(PhysicsFileTest, FieldsComeFromTheFile) {
  Load(kScene);
  ExpectFields();
}

TEST_F(PhysicsFileTest, BodiesMoveAsTheirFieldsSay) {
  Load(kScene);
  world->Frames(25, Time::kFixedDeltaTime);  // half a second
  // Free fall from rest: 0.5 g t^2 = 1.226 m in 0.5 s (Bullet's symplectic Euler drops one step's worth more).
  const float crateY = Find("Crate").GetTransform().GetPosition().y;
  // Summed step by step the fall is 9.81 · 0.02² · (25 · 26 / 2) = 1.275 m, about 0.05 m more than
  // the formula gives, and the tolerance leaves room for that.
  EXPECT_NEAR(crateY, 5.0f - 1.226f, 0.15f);
  EXPECT_NEAR(Find("Block").GetTransform().GetPosition().y, 5.0f, 1e-5f) << "kinematic: stays put";
  EXPECT_NEAR(Find("Pinned").GetTransform().GetPosition().y, 5.0f, 1e-5f) << "y frozen";
  EXPECT_TRUE(Get<HingeJoint>("Door").IsBuilt());

  // Another 3 s. The crate needs about 0.96 s for the 4.5 m down to its resting height, so it has
  // time to settle. The door's hinge axis is vertical, so gravity cannot swing it up or down.
  world->Frames(150, Time::kFixedDeltaTime);
  // The crate comes to rest on the floor, its half height above it.
  EXPECT_NEAR(Find("Crate").GetTransform().GetPosition().y, 0.5f, 0.05f);
  // The door hangs on its hinge instead of falling with gravity.
  EXPECT_NEAR(Find("Door").GetTransform().GetPosition().y, 5.0f, 0.05f);
}

TEST_F(PhysicsFileTest, RaysHitTheFileShapes) {
  Load(kScene);
  world->Frame(Time::kFixedDeltaTime);
  RaycastHit hit;
  // x 0, z 20.5 is (0, 0, 0.5) in the ramp's own space, on the edge of its first triangle. The
  // indices wind so that the triangle faces up, towards the ray.
  ASSERT_TRUE(Physics::Raycast(Ray{{0, 10, 20.5f}, {0, -1, 0}}, hit, 100.0f));
  EXPECT_EQ(&hit.collider->GetEntity(), &Find("Ramp"));
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  // The capsule lies along z, 3 long: a ray along x at z = 1.3 still meets it.
  ASSERT_TRUE(Physics::Raycast(Ray{{10, 5, 1.3f}, {-1, 0, 0}}, hit, 100.0f));
  // Half of 3 is 1.5, so the capsule spans z -1.5 to 1.5. Standing upright it would reach only as
  // far as its radius, z 0.25, and the ray would pass it by.
  EXPECT_EQ(&hit.collider->GetEntity(), &Find("Block"));
}

TEST_F(PhysicsFileTest, SavedSceneReadsBackTheSame) {
  Load(kScene);
  SaveAndReload();
  ExpectFields();
  world->Frames(25, Time::kFixedDeltaTime);
  // The crate falls about 1.28 m from 5 in these 25 steps, so a height below 4 shows that the
  // reloaded body moves and has not just kept its fields.
  EXPECT_LT(Find("Crate").GetTransform().GetPosition().y, 4.0f);
}

TEST_F(PhysicsFileTest, UnusableFileValuesAreMended) {
  // Torn has seven indices: 0 1 2 is a whole triangle, 0 1 99 points past the three vertices, and
  // the last 2 is left without partners. The message checked below counts just the middle group as
  // dropped.
  Load(R"({"entities": [
    {"name": "Heavy", "components": [{"type": "Pelorin.Rigidbody", "fields": {"_mass": -3, "_drag": -1}},
                                    {"type": "Pelorin.CapsuleCollider", "fields": {"_direction": 7, "_radius": -1}}]},
    {"name": "Torn", "components": [{"type": "Pelorin.MeshCollider", "fields": {
       "_vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "_indices": [0, 1, 2, 0, 1, 99, 2]}}]}
  ]})");
  // Any positive mass passes, so the replacement value is left open here; the drag of -1 has to
  // become exactly 0.
  EXPECT_GT(Get<Rigidbody>("Heavy").GetMass(), 0.0f);
  EXPECT_EQ(Get<Rigidbody>("Heavy").GetDrag(), 0.0f);
  EXPECT_EQ(Get<CapsuleCollider>("Heavy").GetDirection(), 1);
  EXPECT_EQ(Get<CapsuleCollider>("Heavy").GetRadius(), 1.0f);
  // The message is matched with the entity's name and the refused value in it, so rewording it
  // means changing the text here too.
  EXPECT_TRUE(world->Logged(LogLevel::Error, "CapsuleCollider Heavy: direction 7 is no axis (0, 1 or 2); using 1"));
  EXPECT_TRUE(
      world->Logged(LogLevel::Error, "MeshCollider Torn: dropped 1 triangles with indices past its 3 vertices"));
  world->Frames(3, Time::kFixedDeltaTime);  // and the world steps with what is left
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast(Ray{{0.2f, 5, 0.2f}, {0, -1, 0}}, hit, 10.0f));
}  // namespace pelorin::testing

}  // namespace
}  // namespace pelorin::testing

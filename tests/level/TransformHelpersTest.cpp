// The components that move, hold or turn an entity's transform every frame or at start.
#include <gtest/gtest.h>

#include "KitScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "level/AxisMover.h"
#include "level/FaceToCamera.h"
#include "level/ParentDeattacher.h"
#include "level/Rotate.h"
#include "level/RotationIgnorer.h"
#include "level/TransformFreezer.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(TransformFreezerTest, PutsBackTheFrozenCoordinatesAndRotation) {
  struct Case {
    bool x, y, z, rotation;
    Vector3 position;
  } const cases[] = {
      {false, true, false, false, {5, 2, 7}},
      {true, false, true, true, {1, 6, 3}},
      {false, false, false, false, {5, 6, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << c.y << c.z << c.rotation);
    TestWorld world;
    Entity& e = world.Create("Crate");
    e.GetTransform().SetPosition({1, 2, 3});
    // The pose is set before the freezer comes alive, so {1, 2, 3} are the coordinates it holds.
    // With x and z frozen, the later move to {5, 6, 7} ends at {1, 6, 3}.
    e.SetActive(false);
    auto& freezer = e.AddComponent<TransformFreezer>();
    freezer.freezeX = c.x;
    freezer.freezeY = c.y;
    freezer.freezeZ = c.z;
    freezer.freezeRotation = c.rotation;
    e.SetActive(true);
    e.GetTransform().SetPosition({5, 6, 7});
    const Quaternion knocked = Turn(40.0f, {1, 0, 0});
    e.GetTransform().SetRotation(knocked);
    world.Frame();
    ExpectNear(e.GetTransform().GetPosition(), c.position);
    // The crate was never turned before the freezer woke, so a frozen rotation goes back to
    // identity; otherwise the 40 degree knock stays.
    EXPECT_LT(DegreesBetween(e.GetTransform().GetRotation(), c.rotation ? IdentityRotation() : knocked), 1e-2f);
  }
}

TEST(AxisMoverTest, MovesAlongItsAxisWhileItCan) {
  TestWorld world;
  auto& mover = AddAwake<AxisMover>(world, "Cloud", [](AxisMover& m) {
    m._speed = 2.0f;
    m._axis = {0, 0, 1.5f};
  });
  world.Frames(60);
  // Speed 2 times axis length 1.5 over one second of frames gives 3. The axis is not normalized,
  // or z would end at 2.
  ExpectNear(mover.GetTransform().GetPosition(), {0, 0, 3}, 1e-3f);
  mover.canMove = false;
  world.Frames(60);
  ExpectNear(mover.GetTransform().GetPosition(), {0, 0, 3}, 1e-3f);
}

TEST(RotationIgnorerTest, FollowsItsFormerParentsMovesButNotItsTurns) {
  TestWorld world;
  Entity& car = world.Create("Car");
  car.GetTransform().SetPosition({0, 1, 0});
  auto& label = AddAwake<RotationIgnorer>(
      world, "Label",
      [](RotationIgnorer& r) {
        // Two above a car at y = 1 puts the label at y = 3; this offset is what it keeps after
        // leaving the car.
        r.GetTransform().SetLocalPosition({0, 2, 0});
      },
      &car);
  world.Frame();
  // With no parent left, the following checked below comes from the component and not from the
  // transform hierarchy.
  EXPECT_EQ(label.GetTransform().GetParent(), nullptr);
  ExpectNear(label.GetTransform().GetPosition(), {0, 3, 0});
  car.GetTransform().SetPosition({4, 1, 0});
  // If the offset turned with the car, the label would swing down beside it to y = 1. It has to
  // stay at the car's new position plus the unturned {0, 2, 0}.
  car.GetTransform().SetRotation(Turn(90.0f, {0, 0, 1}));
  world.Frame();
  ExpectNear(label.GetTransform().GetPosition(), {4, 3, 0});
  EXPECT_LT(DegreesBetween(label.GetTransform().GetRotation(), IdentityRotation()), 1e-3f);
  // The car is gone before the next frame, so the label has to cope with a former parent that no
  // longer exists.
  world.engine.DestroyNow(car);
  world.Frame();
  ExpectNear(label.GetTransform().GetPosition(), {4, 3, 0});  // stays where it was
}

TEST(ParentDeattacherTest, LeavesItsParentWhereItStands) {
  TestWorld world;
  Entity& arm = world.Create("Arm");
  arm.GetTransform().SetPosition({1, 0, 0});
  // The turn makes the world pose differ from the local one: the local offset {0, 0, 2} points
  // along x, so the hand stands at {3, 0, 0}. A detach that kept the local values would move it to
  // {0, 0, 2}.
  arm.GetTransform().SetRotation(Turn(90.0f, {0, 1, 0}));
  auto& deattacher = AddAwake<ParentDeattacher>(
      world, "Hand",
      [](ParentDeattacher& d) {
        d.GetTransform().SetLocalPosition({0, 0, 2});
      },
      &arm);
  const Vector3 before = deattacher.GetTransform().GetPosition();
  world.Frame();
  EXPECT_EQ(deattacher.GetTransform().GetParent(), nullptr);
  ExpectNear(deattacher.GetTransform().GetPosition(), before);
  EXPECT_LT(DegreesBetween(deattacher.GetTransform().GetRotation(), Turn(90.0f, {0, 1, 0})), 1e-2f);
}

TEST(RotateTest, TurnsByItsSpeedEachFrameWhateverTheFrameTime) {
  // The speed is in degrees a frame: 10 frames at 3 give 30 degrees about negative z at both frame
  // times. Scaling by the frame time would make the two runs differ.
  for (const float dt : {1.0f / 30.0f, 1.0f / 120.0f}) {
    SCOPED_TRACE(dt);
    TestWorld world;
    auto& rotate = AddAwake<Rotate>(world, "Saw", [](Rotate& r) { r.speed = 3.0f; });
    world.Frames(10, dt);
    EXPECT_LT(DegreesBetween(rotate.GetTransform().GetRotation(), Turn(30.0f, {0, 0, -1})), 1e-2f);
  }
}

TEST(FaceToCameraTest, TurnsItsForwardAxisToTheCamera) {
  TestWorld world;
  Entity& eye = world.Create("Camera");
  eye.AddComponent<Camera>();
  eye.GetTransform().SetPosition({10, 2, 0});
  // Sign and camera share the height y = 2, so the expected forward is a plain horizontal axis,
  // first {1, 0, 0} and then {0, 0, -1}.
  auto& sign = AddAwake<FaceToCamera>(world, "Sign", [](FaceToCamera& f) { f.GetTransform().SetPosition({0, 2, 0}); });
  world.Frame();
  ExpectNear(sign.GetTransform().Forward(), {1, 0, 0}, 1e-4f);
  eye.GetTransform().SetPosition({0, 2, -5});
  world.Frame();
  ExpectNear(sign.GetTransform().Forward(), {0, 0, -1}, 1e-4f);
}

TEST(FaceToCameraTest, WithoutACameraItIsLeftAsItIs) {
  TestWorld world;
  auto& sign = AddAwake<FaceToCamera>(world, "Sign", [](FaceToCamera& f) {
    f.GetTransform().SetRotation(Turn(20.0f, {0, 1, 0}));
  });
  world.Frames(3);
  EXPECT_LT(DegreesBetween(sign.GetTransform().GetRotation(), Turn(20.0f, {0, 1, 0})), 1e-3f);
  // A missing camera is a quiet case: the rotation is kept and nothing is logged, even over
  // several frames.
  EXPECT_EQ(world.log.Lines().size(), 0u);
}

using TransformHelpersFileTest = ComponentFileTest;

TEST_F(TransformHelpersFileTest, LoadTheirFieldsByName) {
  // Some type names carry a prefix and others, such as Rotate, do not; each has to be written as
  // the loader knows it. The components without fields are only loaded here, not read back.
  Load(R"({"entities": [{"name": "Prop", "components": [
    {"type": "Qorra.Common.TransformFreezer", "fields": {"freezeX": true, "freezeY": false, "freezeZ": true,
       "freezeRotation": true}},
    {"type": "Qorra.AxisMover", "fields": {"_speed": 1.5, "_axis": [0, 1, 0], "canMove": false}},
    {"type": "Rotate", "fields": {"speed": 4}},
    {"type": "Qorra.FaceToCamera"}, {"type": "Qorra.RotationIgnorer"}, {"type": "ParentDeattacher"},
    {"type": "Qorra.OrderSiblingByPositionY"}]}]})");
  auto& freezer = Get<TransformFreezer>("Prop");
  EXPECT_TRUE(freezer.freezeX);
  // False between two true neighbours, so a mix-up of the axes would show.
  EXPECT_FALSE(freezer.freezeY);
  EXPECT_TRUE(freezer.freezeZ);
  EXPECT_TRUE(freezer.freezeRotation);
  auto& mover = Get<AxisMover>("Prop");
  EXPECT_FLOAT_EQ(mover._speed, 1.5f);
  EXPECT_EQ(mover._axis, Vector3(0, 1, 0));
  EXPECT_FALSE(mover.canMove);
  EXPECT_FLOAT_EQ(Get<Rotate>("Prop").speed, 4.0f);
}

}  // namespace
}  // namespace pelorin::testing

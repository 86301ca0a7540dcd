/*
 * Checks how transforms combine along a parent chain, and how poses behave when entities are
 * moved, turned or given a new parent. A table of poses drives one parameterised test, which sets
 * a parent and child locally and compares the child's world pose with worked values. The other
 * tests cover single operations on small hierarchies. Angles are in degrees, and positions and
 * angles are compared within a tolerance because they pass through floating-point rotations.
 */
#include <gtest/gtest.h>

#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::ExpectNear;
using pelorin::testing::TestWorld;

// The table fills these fields by position, so a change in their order has to be made in each row
// too.
struct PoseCase {
  const char* name;
  Vector3 parentPosition, parentEuler, parentScale;
  Vector3 childLocalPosition, childLocalEuler;
  Vector3 expectedWorldPosition, expectedWorldEuler;
};

class TransformPoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(TransformPoseTest, WorldPoseComposesParentAndLocal) {
  const PoseCase& c = GetParam();
  TestWorld world;
  Entity& parent = world.Create("parent");
  parent.GetTransform().SetLocalPosition(c.parentPosition);
  parent.GetTransform().SetLocalEulerAngles(c.parentEuler);
  parent.GetTransform().SetLocalScale(c.parentScale);
  Entity& child = world.Create("child", parent);
  child.GetTransform().SetLocalPosition(c.childLocalPosition);
  child.GetTransform().SetLocalEulerAngles(c.childLocalEuler);

  ExpectNear(child.GetTransform().GetPosition(), c.expectedWorldPosition);
  // Angles get a looser tolerance than positions, as they are turned into a rotation and back.
  ExpectNear(child.GetTransform().GetEulerAngles(), c.expectedWorldEuler, 1e-2f);
  // And back: the world point maps to the local one.
  ExpectNear(parent.GetTransform().InverseTransformPoint(c.expectedWorldPosition), c.childLocalPosition);
}

// Local points are scaled, turned and then moved: in "scaled", (1, 1, 1) doubles to (2, 2, 2) and
// the parent's y of 1 makes it (2, 3, 2). A yaw of 90 carries +z to +x, and a pitch of 90 carries
// it to -y. At that pitch yaw and roll turn about the same axis, so the expected answer fixes both
// at 0. Names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformPoseTest,
    ::testing::Values(
        PoseCase{"identity", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0, 0, 0}, {1, 2, 3}, {0, 0, 0}},
        PoseCase{"translated", {10, 0, -5}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0, 0, 0}, {11, 2, -2}, {0, 0, 0}},
        PoseCase{"yaw90", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 90, 0}},
        PoseCase{"scaled", {0, 1, 0}, {0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {0, 0, 0}, {2, 3, 2}, {0, 0, 0}},
        PoseCase{"pitchThenChildYaw", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 0, 1}, {0, 0, 0}, {0, -1, 0}, {90, 0, 0}},
        PoseCase{"rollAddsUp", {0, 0, 0}, {0, 0, 30}, {1, 1, 1}, {0, 0, 0}, {0, 0, 45}, {0, 0, 0}, {0, 0, 75}}),
    [](const auto& test) { return std::string(test.param.name); });

// The conversion back has to give angles from 0 up to 360: a result of -90 is the same turn as 270
// but would fail here.
TEST(TransformTest, EulerAnglesRoundTripInDegrees) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 0, 300}, {350, 10, 5}};
  for (const Vector3& e : cases) ExpectNear(QuaternionToEuler(EulerToQuaternion(e)), e, 1e-2f);
}

TEST(TransformTest, ReparentKeepsOrDropsTheWorldPose) {
  TestWorld world;
  Entity& parent = world.Create("parent");
  parent.GetTransform().SetPosition({5, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  Entity& a = world.Create("a");
  a.GetTransform().SetPosition({1, 2, 3});
  Entity& b = world.Create("b");
  b.GetTransform().SetPosition({1, 2, 3});

  a.GetTransform().SetParent(&parent.GetTransform(), true);
  ExpectNear(a.GetTransform().GetPosition(), {1, 2, 3});
  b.GetTransform().SetParent(&parent.GetTransform(), false);
  ExpectNear(b.GetTransform().GetLocalPosition(), {1, 2, 3});
  // The parent's yaw of 90 turns (1, 2, 3) into (3, 2, -1), and its position then makes that (8,
  // 2, -1). The same numbers are now a local position, so b has moved in the world.
  ExpectNear(b.GetTransform().GetPosition(), parent.GetTransform().TransformPoint({1, 2, 3}));

  // Without the second argument the world pose is kept. Only b is left under the parent.
  a.GetTransform().SetParent(nullptr);
  ExpectNear(a.GetTransform().GetPosition(), {1, 2, 3});
  EXPECT_EQ(parent.GetTransform().ChildCount(), 1u);
}

TEST(TransformTest, MovingAParentMovesChildrenAndBumpsTheirPoseStamp) {
  TestWorld world;
  Entity& parent = world.Create("parent");
  Entity& child = world.Create("child", parent);
  child.GetTransform().SetLocalPosition({0, 1, 0});
  // Taken before the parent moves. Nothing writes to the child after this, so a higher stamp can
  // only come from the parent's change.
  const auto stamp = child.GetTransform().PoseStamp();
  parent.GetTransform().SetPosition({0, 0, 4});
  ExpectNear(child.GetTransform().GetPosition(), {0, 1, 4});
  EXPECT_GT(child.GetTransform().PoseStamp(), stamp);
}

TEST(TransformTest, RefusesToParentUnderItsOwnDescendant) {
  TestWorld world;
  Entity& a = world.Create("a");
  Entity& b = world.Create("b", a);
  // Accepting this would close a loop between a and b. The call leaves a without a parent and
  // reports an error instead of throwing.
  a.GetTransform().SetParent(&b.GetTransform());
  EXPECT_EQ(a.GetTransform().GetParent(), nullptr);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "own descendant"));
}

TEST(TransformTest, LookAtPointsForwardAtTheTarget) {
  TestWorld world;
  Entity& a = world.Create("a");
  a.GetTransform().SetPosition({1, 1, 1});
  a.GetTransform().LookAt({1, 1, 5});
  ExpectNear(a.GetTransform().Forward(), {0, 0, 1});
  // The target is level with a, so turning to it must leave up pointing along +y.
  a.GetTransform().LookAt({4, 1, 1});
  ExpectNear(a.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(a.GetTransform().Up(), {0, 1, 0});
}

TEST(TransformTest, FindChildWalksAPath) {
  TestWorld world;
  Entity& a = world.Create("a");
  Entity& b = world.Create("b", a);
  Entity& c = world.Create("c", b);
  EXPECT_EQ(a.GetTransform().FindChild("b/c"), &c.GetTransform());
  // A path whose first part matches but whose last doesn't gives null, not the deepest match.
  EXPECT_EQ(a.GetTransform().FindChild("b/x"), nullptr);
}

}  // namespace
}  // namespace pelorin::testing

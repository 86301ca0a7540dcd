/*
 * Checks that a player takes ownership of the collider marks below it, makes the follow camera
 * track the agent, and answers a hit by releasing both cables, clearing the camera's target and
 * entering LoseState. The fixture adds a follow camera and a player with nested marks to the hook
 * scene. The parameterised test repeats the hit with one or both cables stripped of their links,
 * where the level must still be lost.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include "HookScene.h"
#include "core/LoseState.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/OculaneMark.h"
#include "framework/PlayerColliderMark.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class PlayerTest : public HookScene {
 protected:
  PlayerTest() {
    Entity& rig = world.Create("FollowCamera");
    rig.AddComponent<OculaneMark>();
    follow = &rig.AddComponent<VirtualCamera>();

    Entity& unit = world.Create("Unit", *agent);
    // The unit stays inactive until its references and both marks are in place, so the player
    // becomes active with a complete hierarchy below it.
    unit.SetActive(false);
    player = &unit.AddComponent<Player>();
    player->_hookSwitcher = Ref<HookSwitcher>(switcher);
    player->_cameraTarget = Ref<Transform>(&agent->GetTransform());
    Entity& torso = world.Create("Torso", unit);
    torsoMark = &torso.AddComponent<PlayerColliderMark>();
    // Placed under the torso and not the unit, so the search for marks must go deeper than direct
    // children.
    Entity& foot = world.Create("Foot", torso);
    footMark = &foot.AddComponent<PlayerColliderMark>();
    unit.SetActive(true);
  }

  VirtualCamera* follow = nullptr;
  Player* player = nullptr;
  PlayerColliderMark* torsoMark = nullptr;
  PlayerColliderMark* footMark = nullptr;
};

TEST_F(PlayerTest, ItOwnsEveryColliderMarkBelowItAndTheFollowCameraFramesTheAgentFromTheFirstFrame) {
  EXPECT_EQ(torsoMark->GetPlayer(), player);
  EXPECT_EQ(footMark->GetPlayer(), player);
  EXPECT_EQ(player->ColliderMarks().size(), 2u);
  EXPECT_EQ(player->FollowCamera(), follow);
  // The camera has no target until a frame has run, so the player sets it during that frame and
  // not on activation.
  EXPECT_FALSE(follow->GetFollow());
  world.Frame();
  EXPECT_EQ(follow->GetFollow().Get(), &agent->GetTransform());
}

TEST_F(PlayerTest, OneHitLetsGoOfBothCablesStopsTheCameraAndLosesTheLevel) {
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  Shoot(*left.hook, {0, 4, 10});
  ASSERT_TRUE(Link0(left).body);
  player->ApplyDamage();
  EXPECT_FALSE(Link0(left).body);
  EXPECT_FALSE(Link0(right).body);
  EXPECT_FALSE(follow->GetFollow());
  EXPECT_EQ(machine->Count<LoseState>(), 1);
  EXPECT_FALSE(switcher->IsAble());
  // A second hit changes nothing more: the machine refuses a repeated LoseState.
  player->ApplyDamage();
  EXPECT_EQ(machine->Count<LoseState>(), 1);
}

/// Which hand's cable has lost its links.
enum class EmptyCable { Left, Right, Both };

class PlayerWithoutLinksTest : public PlayerTest, public ::testing::WithParamInterface<EmptyCable> {};

TEST_P(PlayerWithoutLinksTest, AHitStillLetsGoOfWhatIsHeldAndLosesTheLevel) {
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  // The right hand holds on while its cable still has links; they are removed afterwards, so the
  // hit can meet a cable that was emptied while in use.
  Shoot(*right.hook, {0, 4, 10});
  ASSERT_TRUE(Link0(right).body);
  ASSERT_TRUE(follow->GetFollow());
  // Left empties the left cable, Right the right one, and Both passes the two conditions and
  // empties both.
  if (GetParam() != EmptyCable::Right) left.cable->SetLinks({});
  if (GetParam() != EmptyCable::Left) right.cable->SetLinks({});

  EXPECT_NO_THROW(player->ApplyDamage());
  EXPECT_FALSE(follow->GetFollow());
  EXPECT_EQ(machine->Count<LoseState>(), 1);
  EXPECT_FALSE(switcher->IsAble());
  // The hand whose cable still has its links lets go as always.
  if (GetParam() == EmptyCable::Left) {
    EXPECT_FALSE(Link0(right).body);
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayerWithoutLinksTest,
                         ::testing::Values(EmptyCable::Left, EmptyCable::Right, EmptyCable::Both),
                         [](const ::testing::TestParamInfo<EmptyCable>& test) {
                           return test.param == EmptyCable::Left    ? "Left"
                                  : test.param == EmptyCable::Right ? "Right"
                                                                    : "Both";
                         });

}  // namespace
}  // namespace pelorin::testing

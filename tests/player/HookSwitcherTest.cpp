/*
 * Plays presses and releases through the pointer and checks which hand HookSwitcher drives next. A
 * shot at a fixed anchor passes the turn to the other hand, and the first one lets go only when
 * the second has anchored; props and breakables leave the turn where it was. The game states
 * switch the whole input off and on. The scene, the hands and the targets come from HookScene, and
 * the left hand starts as the current one.
 */
#include "player/HookSwitcher.h"

#include <gtest/gtest.h>

#include "HookScene.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// Drives the hands through the real pointer, as in play.
class HookSwitcherTest : public HookScene {
 protected:
  // The pointer change is taken in by the frame that follows, so press and release each need their
  // own. A press without ReleaseAt leaves the hand aiming.
  void PressAt(const Vector3& p) {
    world.PointerDown(ScreenOf(p));
    world.Frame();
  }
  void ReleaseAt(const Vector3& p) {
    world.PointerUp(ScreenOf(p));
    world.Frame();
  }
  void TapAt(const Vector3& p) {
    PressAt(p);
    ReleaseAt(p);
  }
};

TEST_F(HookSwitcherTest, ThePressFrameSendsSetPointThenAimAndTheReleaseSendsHook) {
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  PressAt({0, 4, 10});
  // SetPoint attached the end; Aim in the same frame put the point on the anchor.
  EXPECT_TRUE(Holds(left, left.point));
  // The anchor spans z from 9.5 to 10.5, and the tolerance accepts an end on its near face or at
  // its centre.
  EXPECT_NEAR(left.point->GetTransform().GetPosition().z, 9.5f, 0.55f);
  EXPECT_EQ(left.hook->GetState(), HookState::Idle);
  ReleaseAt({0, 4, 10});
  EXPECT_EQ(left.hook->GetState(), HookState::Move);
  EXPECT_EQ(switcher->GetCurrentHook(), right.hook);
}

TEST_F(HookSwitcherTest, AnAnchorShotHandsOverAndTheAnchoredHandIsNotSwitchedBack) {
  Target("First", HookTargetType::Object3D, {0, 4, 10});
  Target("Second", HookTargetType::Object3D, {0, -4, 10});
  TapAt({0, 4, 10});
  ASSERT_EQ(left.hook->GetState(), HookState::Move);
  ASSERT_EQ(switcher->GetCurrentHook(), right.hook);

  // The next press goes to the right hand while the left one is still anchored.
  PressAt({0, -4, 10});
  EXPECT_TRUE(Holds(right, right.point));
  EXPECT_TRUE(Holds(left, left.point)) << "the anchored hand keeps its cable until the other hand anchors";
  // Switched on by hand, so that finding it off below proves the right hand's anchoring hid it.
  left.marker->SetActive(true);
  ReleaseAt({0, -4, 10});
  EXPECT_EQ(right.hook->GetState(), HookState::Move);
  EXPECT_FALSE(Link0(left).body) << "the first hand let go";
  EXPECT_FALSE(left.marker->IsActiveSelf());
  EXPECT_EQ(switcher->GetCurrentHook(), left.hook);
}

TEST_F(HookSwitcherTest, PropShotsAndBreakablesKeepTheHand) {
  Target("Vase", HookTargetType::BrokenProp, {0, 4, 10});
  TapAt({0, 4, 10});
  EXPECT_EQ(switcher->GetCurrentHook(), left.hook);
  Prop("Crate", {0, -2, 6});
  TapAt({0, -2, 6});
  EXPECT_EQ(left.hook->GetState(), HookState::DragProp);
  EXPECT_EQ(switcher->GetCurrentHook(), left.hook);
}

TEST_F(HookSwitcherTest, TheEndOfTheGameStopsTheHandsAndRunningStartsThemAgain) {
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "lose");
    if (win) machine->Push<WinState>();
    else machine->Push<LoseState>();
    // No frame has run since the push, so the switcher must react to the state change at once.
    EXPECT_FALSE(switcher->IsAble());
    // The anchor is still there to be hit, so an idle hand with no target shows that the tap was
    // ignored.
    TapAt({0, 4, 10});
    EXPECT_EQ(left.hook->GetState(), HookState::Idle);
    EXPECT_EQ(left.hook->GetCurrentTarget(), HookTargetType::None);
    machine->Push<RunningState>();
    EXPECT_TRUE(switcher->IsAble());
  }
  TapAt({0, 4, 10});
  EXPECT_EQ(left.hook->GetState(), HookState::Move);
}

TEST_F(HookSwitcherTest, StopRopesLetsBothHandsGoAndHidesBothMarkers) {
  Target("A", HookTargetType::Object3D, {0, 4, 10});
  Target("B", HookTargetType::Object2D, {0, -4, 10});
  TapAt({0, 4, 10});
  // Not released, so StopRopes meets one anchored hand and one that is still aiming.
  PressAt({0, -4, 10});
  ASSERT_TRUE(right.marker->IsActiveSelf());
  left.marker->SetActive(true);
  switcher->StopRopes();
  EXPECT_FALSE(Link0(left).body);
  EXPECT_FALSE(Link0(right).body);
  EXPECT_FLOAT_EQ(Link0(left).cableSpawnSpeed, 0.0f);
  EXPECT_FALSE(left.marker->IsActiveSelf());
  EXPECT_FALSE(right.marker->IsActiveSelf());
}

TEST_F(HookSwitcherTest, ACableWithoutLinksIsReportedAndTheFrameGoesOn) {
  Target("Anchor", HookTargetType::Object3D, {0, 4, 10});
  // The hook works on link 0, which no longer exists after this. The failed shot has to be logged
  // and must not pass the turn on.
  left.cable->SetLinks({});
  left.cable->Rebuild();
  TapAt({0, 4, 10});
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "The hook LeftHand could not shoot"));
  EXPECT_EQ(switcher->GetCurrentHook(), left.hook);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Queues raw pointer and finger events, then checks the touches that BeginFrame makes of them.
 * Queued events show up at the next BeginFrame, and a touch goes from Began through Moved or
 * Stationary to Ended, leaving the list one frame later.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Keeps the order of the touch list, so comparing phases also checks which touch comes first.
std::vector<TouchPhase> Phases(const Input& input) {
  std::vector<TouchPhase> phases;
  for (const Touch& t : input.Touches()) phases.push_back(t.phase);
  return phases;
}

TEST(InputTest, OtherFingersFollowThePointerTouchAndEndTheFrameAfterTheyLift) {
  Input input;
  input.QueuePointerButton(0, true, {10, 10});
  input.QueueTouch(1, true, {50, 50});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[0].fingerId, 0);
  EXPECT_EQ(input.Touches()[1].fingerId, 1);
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Began, TouchPhase::Began}));

  input.QueueTouchMove(1, {60, 50});
  input.BeginFrame();
  // The pointer had no event since the last frame and so is Stationary, while finger 1 moved from
  // x = 50 to 60, a delta of 10.
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Stationary, TouchPhase::Moved}));
  EXPECT_EQ(input.Touches()[1].deltaPosition, Vector2(10, 0));

  input.QueueTouch(1, false, {60, 50});
  input.QueueTouch(2, true, {90, 90});
  input.BeginFrame();
  // The lifted finger stays listed for this one frame so that its end can be seen, and the new
  // finger comes after it.
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Stationary, TouchPhase::Ended, TouchPhase::Began}));

  input.QueuePointerButton(0, false, {10, 10});
  input.BeginFrame();
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Ended, TouchPhase::Stationary}));
  // Finger 1 has left the list, so finger 2 moves up to index 1. Code that follows a finger must
  // go by fingerId, not by index.
  EXPECT_EQ(input.Touches()[1].fingerId, 2);
  EXPECT_FALSE(input.GetMouseButton(0)) << "only the primary finger is the pointer";
}

TEST(InputTest, FingerIdsOfThePointerOrUnknownFingersAreIgnored) {
  Input input;
  // Id 0 belongs to the pointer, -3 is negative, and fingers 4 and 5 never went down, so none of
  // them may create a touch.
  input.QueueTouch(0, true, {1, 1});
  input.QueueTouch(-3, true, {1, 1});
  input.QueueTouchMove(4, {2, 2});
  input.QueueTouch(5, false, {2, 2});
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

// A quick tap, down and up between two frames, shows as a touch that began, then ends in the next frame
// instead of staying on the screen.
TEST(InputTest, ATapInsideOneFrameBeginsThenEnds) {
  Input input;
  input.QueuePointerButton(0, true, {10, 10});
  input.QueuePointerButton(0, false, {10, 10});
  input.QueueTouch(1, true, {50, 50});
  input.QueueTouch(1, false, {50, 50});
  input.BeginFrame();
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Began, TouchPhase::Began}));
  // Both releases were queued before the first frame, yet they take effect here, which lets every
  // tap be seen as Began.
  input.BeginFrame();
  EXPECT_EQ(Phases(input), (std::vector{TouchPhase::Ended, TouchPhase::Ended}));
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace pelorin::testing

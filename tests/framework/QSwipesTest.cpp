/*
 * Drives the swipe detector with simulated pointer input and checks which swipes it reports. Drag
 * feeds a press, moves and a release through the world a frame at a time; the detector raises the
 * shared event, and the fixture's handler collects the records for the tests to inspect. One test
 * skips the input and sets the finger positions directly to check the distance queries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/QSwipes.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Vector2;
using pelorin::testing::TestWorld;

class QSwipesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler captures the fixture, so its token has to be removed before the fixture is
    // destroyed.
    token = QSwipes::SwipeHappened().Add([this](SwipeData d) { swipes.push_back(d); });
  }
  // The event is shared by every detector and outlives the test.
  void TearDown() override { QSwipes::SwipeHappened().Remove(token); }

  /// Presses at `from`, moves through `path` a frame a point, releases at the last point.
  void Drag(Vector2 from, const std::vector<Vector2>& path) {
    world.PointerDown(from);
    world.Frame();
    for (Vector2 p : path) {
      // Each point gets a frame of its own, so intermediate positions are processed and not just
      // the last one.
      world.PointerMove(p);
      world.Frame();
    }
    world.PointerUp(path.empty() ? from : path.back());
    world.Frame();
  }

  // The world must be declared before the detector, whose initializer creates an entity in it.
  TestWorld world;
  QSwipes& detector = world.Create("swipes").AddComponent<QSwipes>();
  std::vector<SwipeData> swipes;
  EventToken token = 0;
};

TEST_F(QSwipesTest, ADragMustBeStrictlyLongerThanTheMinimum) {
  Drag({100, 100}, {{110, 100}});
  EXPECT_TRUE(swipes.empty()) << "10 pixels is not more than 10";
  Drag({100, 100}, {{100, 89.5f}});
  ASSERT_EQ(swipes.size(), 1u) << "10.5 pixels is";
  EXPECT_EQ(swipes[0].direction, SwipeDirection::Down);
}

TEST_F(QSwipesTest, DirectionFollowsTheLongerAxisAndTiesGoSideways) {
  struct Case {
    Vector2 to;
    SwipeDirection direction;
  };
  // The longer axis picks the pair of directions and the sign picks one of it: (130, 120) moves 30
  // across and 20 up, so Right. A 20 by 20 diagonal is a tie and counts as horizontal.
  const Case cases[] = {
      {{103, 130}, SwipeDirection::Up}, {{96, 70}, SwipeDirection::Down},    {{130, 120}, SwipeDirection::Right},
      {{70, 95}, SwipeDirection::Left}, {{120, 120}, SwipeDirection::Right}, {{80, 80}, SwipeDirection::Left},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
    swipes.clear();
    Drag({100, 100}, {c.to});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].direction, c.direction);
    // The record has always carried the finger's current point first and the stretch's start second.
    EXPECT_EQ(swipes[0].startPosition, c.to);
    EXPECT_EQ(swipes[0].endPosition, Vector2(100, 100));
  }
}

TEST_F(QSwipesTest, ALongDragRaisesOneEventPerStretchPastTheMinimum) {
  std::vector<Vector2> path;
  for (int x = 105; x <= 160; x += 5) path.push_back({static_cast<float>(x), 100});
  Drag({100, 100}, path);
  // Stretches close at 115, 130, 145 and 160 (each 15 pixels; 10 is not enough).
  ASSERT_EQ(swipes.size(), 4u);
  for (std::size_t i = 0; i < swipes.size(); ++i) {
    EXPECT_EQ(swipes[i].endPosition.x, 100.0f + 15.0f * static_cast<float>(i));
    EXPECT_EQ(swipes[i].startPosition.x, 115.0f + 15.0f * static_cast<float>(i));
    EXPECT_EQ(swipes[i].direction, SwipeDirection::Right);
  }
  // Closing a stretch moves its start to the current point, so after the swipe at 160 the next one
  // would be measured from there.
  EXPECT_EQ(detector.fingerUpPosition, Vector2(160, 100));
}

TEST_F(QSwipesTest, OnlyAfterReleaseTheWholeDragIsOneSwipe) {
  // Each 30-pixel move would pass the minimum by itself; with this flag they raise nothing until
  // the release, which measures the full 90 pixels.
  detector.detectSwipeOnlyAfterRelease = true;
  Drag({100, 100}, {{100, 130}, {100, 160}, {100, 190}});
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].direction, SwipeDirection::Up);
  EXPECT_EQ(swipes[0].startPosition, Vector2(100, 190));
  EXPECT_EQ(swipes[0].endPosition, Vector2(100, 100));
}

TEST_F(QSwipesTest, DistanceQueriesReadTheCurrentStretch) {
  detector.fingerUpPosition = {10, 10};
  detector.fingerDownPosition = {16, -2};
  // The distances are absolute: 16 - 10 = 6 across and -2 - 10 = -12, so 12 down. The larger one,
  // 12, is above the default minimum of 10.
  EXPECT_FLOAT_EQ(detector.HorizontalMovementDistance(), 6.0f);
  EXPECT_FLOAT_EQ(detector.VerticalMovementDistance(), 12.0f);
  EXPECT_TRUE(detector.IsVerticalSwipe());
  EXPECT_TRUE(detector.SwipeDistanceCheckMet());
  // The comparison is strict, so a longest distance of exactly 12 no longer passes.
  detector.minDistanceForSwipe = 12.0f;
  EXPECT_FALSE(detector.SwipeDistanceCheckMet());
  detector.fingerDownPosition = {22, 22};
  EXPECT_FALSE(detector.IsVerticalSwipe()) << "equal distances are not vertical";
}

TEST_F(QSwipesTest, ANewTouchStartsAFreshStretchWherever) {
  Drag({100, 100}, {{105, 100}});
  // Measured from the first press this would be some 300 pixels and raise a swipe; measured from
  // its own press it is 5.
  Drag({400, 400}, {{405, 400}});
  EXPECT_TRUE(swipes.empty()) << "the second press must not measure from the first drag";
  EXPECT_EQ(detector.fingerUpPosition, Vector2(400, 400));
}

}  // namespace
}  // namespace pelorin::testing

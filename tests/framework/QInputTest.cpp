/*
 * Feeds key and pointer events into a world, runs a frame so that they take effect, and reads the
 * answers from QInput's static functions. Those functions take no world, so the fixture keeps one
 * alive for the tests that need input, while the plain TEST cases run without one. The swipe tests
 * are pure arithmetic: one fixes how a swipe becomes an angle, the next how angles map to
 * directions. Tables drive most key and swipe cases, with a trace that names the failing row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/QInput.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Key;
using pelorin::engine::Vector2;
using pelorin::engine::Vector3;
using pelorin::testing::TestWorld;

class QInputTest : public ::testing::Test {
 protected:
  TestWorld world;
};

// One key with the three functions that should answer to it. An arrow and its letter share the
// same functions, so each needs its own row.
struct Binding {
  Key key;
  bool (*pressed)();
  bool (*pressing)();
  bool (*released)();
};

// Each row takes four frames: pressed and pressing, pressing alone, released, then nothing. The
// key is up again before the next row, which would otherwise see no fresh press for a direction
// still held by its other key.
TEST_F(QInputTest, EachDirectionAnswersToItsArrowAndItsLetterForOneFrameEach) {
  const Binding bindings[] = {
      {Key::LeftArrow, QInput::IsLeftPressed, QInput::IsLeftPressing, QInput::IsLeftReleased},
      {Key::A, QInput::IsLeftPressed, QInput::IsLeftPressing, QInput::IsLeftReleased},
      {Key::RightArrow, QInput::IsRightPressed, QInput::IsRightPressing, QInput::IsRightReleased},
      {Key::D, QInput::IsRightPressed, QInput::IsRightPressing, QInput::IsRightReleased},
      {Key::UpArrow, QInput::IsUpPressed, QInput::IsUpPressing, QInput::IsUpReleased},
      {Key::W, QInput::IsUpPressed, QInput::IsUpPressing, QInput::IsUpReleased},
      {Key::DownArrow, QInput::IsDownPressed, QInput::IsDownPressing, QInput::IsDownReleased},
      {Key::S, QInput::IsDownPressed, QInput::IsDownPressing, QInput::IsDownReleased},
  };
  for (const Binding& b : bindings) {
    SCOPED_TRACE(std::string(KeyName(b.key)));
    world.KeyDown(b.key);
    world.Frame();
    EXPECT_TRUE(b.pressed());
    EXPECT_TRUE(b.pressing());
    EXPECT_FALSE(b.released());
    world.Frame();
    EXPECT_FALSE(b.pressed());
    EXPECT_TRUE(b.pressing());
    world.KeyUp(b.key);
    world.Frame();
    EXPECT_FALSE(b.pressing());
    EXPECT_TRUE(b.released());
    world.Frame();
    EXPECT_FALSE(b.released());
  }
}

TEST_F(QInputTest, OtherKeysMoveNoDirection) {
  for (Key key : {Key::Q, Key::E, Key::Space, Key::Return}) world.KeyDown(key);
  world.Frame();
  EXPECT_FALSE(QInput::IsLeftPressing() || QInput::IsRightPressing() || QInput::IsUpPressing() ||
               QInput::IsDownPressing());
  // With no direction key held the vector is zero rather than some leftover value.
  EXPECT_EQ(QInput::GetDirectionVectorFromArrowKeys(Vector3(0.0f)), Vector3(0.0f));
}

TEST_F(QInputTest, PrimaryPointerPressHoldReleaseAndPosition) {
  world.PointerDown(Vector2(120, 340));
  world.Frame();
  EXPECT_TRUE(QInput::IsMousePressed());
  EXPECT_TRUE(QInput::IsMousePressing());
  EXPECT_EQ(QInput::MousePosition(), Vector2(120, 340));
  world.PointerMove(Vector2(130, 350));
  world.Frame();
  EXPECT_FALSE(QInput::IsMousePressed());
  EXPECT_TRUE(QInput::IsMousePressing());
  EXPECT_EQ(QInput::MousePosition(), Vector2(130, 350));
  world.PointerUp(Vector2(130, 350));
  world.Frame();
  EXPECT_FALSE(QInput::IsMousePressing());
  EXPECT_TRUE(QInput::IsMouseReleased());
}

TEST_F(QInputTest, SecondaryButtonsAreNotThePointer) {
  // Button 1 goes down at a valid position, yet the mouse functions must stay false because they
  // follow the primary pointer only.
  world.GetEngine().GetInput().QueuePointerButton(1, true, Vector2(10, 10));
  world.Frame();
  EXPECT_FALSE(QInput::IsMousePressed());
  EXPECT_FALSE(QInput::IsMousePressing());
}

// No interface module is added here, so the question has to be answered with false even while the
// pointer is down.
TEST_F(QInputTest, NothingIsUnderThePointerWithoutAnInterface) {
  world.PointerDown(Vector2(5, 5));
  world.Frame();
  EXPECT_FALSE(QInput::IsMouseOverEntity());
}

TEST_F(QInputTest, OverEntityFollowsTheInterfacesRayCastAtThePointer) {
  world.GetEngine().AddModule<UiSystem>();
  // The screen matches the size the canvas is authored for, so canvas units equal pixels: the
  // 100-unit image around (540, 960) covers x 490 to 590. The second pointer position, x = 620, is
  // outside it.
  world.GetEngine().GetInput().SetScreenSize({1080, 1920});
  Entity& canvas = world.Create("Canvas");
  canvas.AddComponent<Canvas>();
  Entity& button = world.Create("button", canvas);
  auto& rect = button.AddComponent<RectTransform>();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({100, 100});
  button.AddComponent<Image>();
  world.Frame();
  world.PointerMove({540, 960});
  world.Frame();
  EXPECT_TRUE(QInput::IsMouseOverEntity());
  world.PointerMove({540 + 80, 960});
  world.Frame();
  EXPECT_FALSE(QInput::IsMouseOverEntity());
}

// A plain TEST without the fixture, so no world exists. Each query must fall back to false or zero
// instead of reaching for an engine.
TEST(QInputWithoutEngine, AnswersNothing) {
  EXPECT_FALSE(QInput::IsMousePressing());
  EXPECT_FALSE(QInput::IsLeftPressed());
  EXPECT_FALSE(QInput::IsMouseOverEntity());
  EXPECT_EQ(QInput::MousePosition(), Vector2(0.0f));
}

TEST(QInputSwipe, AngleIsClockwiseFromScreenUpAndStraightUpIs360) {
  // Only the direction counts, as (0, -5) gives 180 just like a unit swipe would. Straight up
  // gives 360, not 0, which matters for the direction bands tested below.
  struct Case {
    Vector2 swipe;
    float angle;
  };
  const Case cases[] = {
      {{0, 1}, 360}, {{1, 1}, 45}, {{1, 0}, 90}, {{0, -5}, 180}, {{-3, 0}, 270}, {{-1, 1}, 315},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "swipe (" << c.swipe.x << ", " << c.swipe.y << ")");
    EXPECT_NEAR(QInput::GetAngleFromSwipe(c.swipe), c.angle, 1e-3f);
  }
}

// A unit swipe at a clockwise angle from screen-up, degrees.
Vector2 SwipeAt(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// At offset 0 the bands end at 45, 135, 225 and 314, and their results point against the swipe:
// one to the right, at 90, gives (-1, 0). A shared bound goes to the earlier band. An offset
// shifts all of them, so with 90 the first band runs from 45 to 135; an angle of 90 then falls in
// it, while 20 lies below it and gives zero.
TEST(QInputSwipe, DirectionBandsTakeTheFirstMatchAndLeaveTheTopUncovered) {
  struct Case {
    Vector2 swipe;
    float offset;
    Vector2 expected;
  };
  const Case cases[] = {
      {{0, 1}, 0, {0, 0}},    // 360: beyond every band
      {{1, 0}, 0, {-1, 0}},   // 90
      {{0, -1}, 0, {0, 1}},   // 180
      {{-1, 0}, 0, {1, 0}},   // 270
      {{1, 1}, 0, {0, -1}},   // exactly 45: the first band takes the shared bound
      {{-1, -1}, 0, {0, 1}},  // exactly 225: the third band before the fourth
      {SwipeAt(10), 0, {0, -1}},    {SwipeAt(313.5f), 0, {1, 0}},
      {SwipeAt(314.5f), 0, {0, 0}},                             // the last band stops at 314
      {{1, 0}, 90, {0, -1}},                                    // the bands turn with the offset
      {{0, -1}, 90, {-1, 0}},       {SwipeAt(20), 90, {0, 0}},  // below offset - 45 nothing matches
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "angle " << QInput::GetAngleFromSwipe(c.swipe) << " offset " << c.offset);
    EXPECT_EQ(QInput::GetDirectionVectorFromSwipe(c.swipe, c.offset), c.expected);
  }
}

TEST_F(QInputTest, ArrowKeyVectorRightAndDownWin) {
  // When opposite keys are held, right beats left and down beats up instead of cancelling out. Up
  // and down move along z in 3D and along y otherwise.
  struct Case {
    std::vector<Key> held;
    bool is3d;
    Vector3 expected;
  };
  const Case cases[] = {
      {{Key::LeftArrow}, true, {-1, 0, 0}},
      {{Key::D}, true, {1, 0, 0}},
      {{Key::LeftArrow, Key::RightArrow}, true, {1, 0, 0}},
      {{Key::W}, true, {0, 0, 1}},
      {{Key::UpArrow, Key::DownArrow}, true, {0, 0, -1}},
      {{Key::UpArrow}, false, {0, 1, 0}},
      {{Key::W, Key::S}, false, {0, -1, 0}},
      {{Key::A, Key::S}, true, {-1, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - cases) << " is3d " << c.is3d);
    for (Key k : c.held) world.KeyDown(k);
    world.Frame();
    // The 7s passed in must not show in the result: an axis without a held key comes out as 0.
    EXPECT_EQ(QInput::GetDirectionVectorFromArrowKeys(Vector3(7.0f), c.is3d), c.expected);
    // The Vector2 overload must give the same answer, and its four empty actions must be tolerated
    // while keys are held.
    EXPECT_EQ(QInput::GetDirectionVectorFromArrowKeys(Vector2(7.0f), {}, {}, {}, {}, c.is3d), c.expected);
    // Keys left down would carry over into the next row and change its result.
    for (Key k : c.held) world.KeyUp(k);
    world.Frame();
  }
}

TEST_F(QInputTest, ArrowKeyActionsRunForEveryHeldKeyInFixedOrder) {
  std::vector<std::string> calls;
  auto record = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  // The keys go down in a different order from the expected calls, which shows that the order of
  // the actions is fixed and not taken from the input.
  world.KeyDown(Key::DownArrow);
  world.KeyDown(Key::RightArrow);
  world.KeyDown(Key::A);
  world.KeyDown(Key::W);
  world.Frame();
  const Vector3 v = QInput::GetDirectionVectorFromArrowKeys(Vector2(0.0f), record("left"), record("right"),
                                                            record("up"), record("down"));
  // The vector keeps only the winners, right and down, although the actions of all four held
  // directions run.
  EXPECT_EQ(v, Vector3(1, 0, -1));
  EXPECT_EQ(calls, (std::vector<std::string>{"left", "right", "up", "down"}));
}

}  // namespace
}  // namespace pelorin::testing

// The bot's finger: a tap is a press, a hold and a release of the primary pointer through the engine's
// input, as a finger gives them, and a finger held on something of the world slides with it on screen.
#include "bot/BotFinger.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"

using namespace pelorin::testing;
using pelorin::game::BotFinger;

namespace {

TEST(BotFingerTest, ATapPressesHoldsAndLiftsThePrimaryPointerOverItsFrames) {
  TestWorld world;
  Engine& engine = world.GetEngine();
  BotFinger finger;
  finger.Tap({{120.0f, 300.0f}, {}}, 3);
  finger.Tap({{5.0f, 5.0f}, {}}, 1);  // ignored while the first is on
  const Input& input = engine.GetInput();
  struct Expect {
    bool down, held, up;
  };
  const Expect frames[] = {
      {true, true, false}, {false, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
  for (const Expect& expect : frames) {
    finger.Step(engine);
    world.Frame();
    EXPECT_EQ(input.GetMouseButtonDown(0), expect.down);
    EXPECT_EQ(input.GetMouseButton(0), expect.held);
    EXPECT_EQ(input.GetMouseButtonUp(0), expect.up);
    EXPECT_EQ(input.PointerPosition(), Vector2(120.0f, 300.0f));
  }
  EXPECT_FALSE(finger.IsBusy());
}

TEST(BotFingerTest, AFingerHeldOnAMovingThingSlidesWithItAndLiftsWhereItIs) {
  TestWorld world;
  Engine& engine = world.GetEngine();
  engine.GetInput().SetScreenSize({540, 960});
  Entity& eye = world.Create("Camera");
  eye.SetTag(Camera::kMainCameraTag);
  eye.AddComponent<Camera>();
  eye.GetTransform().SetPosition({-20.0f, 0.0f, 0.0f});
  eye.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  Entity& thing = world.Create("Thing");
  world.Frame();

  BotFinger finger;
  finger.Tap({{}, Ref<Transform>(&thing.GetTransform())}, 4);
  finger.Step(engine);
  world.Frame();
  const Vector2 pressedAt = engine.GetInput().PointerPosition();
  ASSERT_EQ(*BotFinger::OnScreen(engine, thing.GetTransform().GetPosition()), pressedAt);
  // Released four frames after the press.
  for (int i = 0; i < 4; ++i) {
    thing.GetTransform().Translate({0.0f, 0.0f, 1.0f});
    finger.Step(engine);
    world.Frame();
  }
  const Vector2 liftedAt = engine.GetInput().PointerPosition();
  EXPECT_TRUE(engine.GetInput().GetMouseButtonUp(0));
  EXPECT_NEAR(liftedAt.x, BotFinger::OnScreen(engine, thing.GetTransform().GetPosition())->x, 0.01f);
  EXPECT_GT(liftedAt.x - pressedAt.x, 10.0f) << "the finger went along with the thing";
}

}  // namespace

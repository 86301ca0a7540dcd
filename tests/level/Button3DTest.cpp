/*
 * Drives a button and the platform that listens to it, from a box entering the trigger to both
 * having moved. The fixture wires the platform to the button and counts OnDown, and the tests let
 * kMoveTime pass before they compare positions. Some enter the trigger through physics, others
 * call the button's methods directly to isolate one step.
 */
#include "level/Button3D.h"

#include <gtest/gtest.h>

#include "LevelObjectScene.h"
#include "grabbables/Box.h"
#include "level/Platform3D.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A button on the floor (world y 0.3, pressed to -0.2) with a trigger, and a platform across the play
// plane that slides to x = -3 when the button goes down.
class Button3DTest : public LevelObjectScene {
 protected:
  // Each entity is configured while inactive, so its component wakes with its fields already set.
  // The button comes first because the platform needs a reference to it.
  Button3DTest() {
    Entity& b = world.Create("Button");
    b.SetActive(false);
    b.GetTransform().SetPosition({0, 0.3f, 5});
    auto& trigger = b.AddComponent<BoxCollider>();
    trigger.SetSize({1, 1, 1});
    trigger.SetTrigger(true);
    button = &b.AddComponent<Button3D>();
    button->_moveDelta = 0.2f;
    button->OnDown.Add([this] { ++downs; });
    b.SetActive(true);

    Entity& p = world.Create("Gate");
    p.SetActive(false);
    // Starting at x = 0.5 tells a target coordinate from an offset: the platform must end at -3,
    // where an offset would give -2.5. The button's 0.3 does the same, with -0.2 against 0.1.
    p.GetTransform().SetPosition({0.5f, 2, 10});
    platform = &p.AddComponent<Platform3D>();
    platform->_moveDelta = 3.0f;
    platform->_button3D = Ref<Button3D>(button);
    p.SetActive(true);
  }

  // Gravity is off so the crate stays where it is put. Passing false for box leaves out the Box
  // component and gives an otherwise equal body.
  Collider& BoxAt(const Vector3& at, bool box = true) {
    Entity& e = world.Create("Crate");
    e.SetActive(false);
    e.GetTransform().SetPosition(at);
    e.AddComponent<Rigidbody>().SetUseGravity(false);
    auto& collider = e.AddComponent<BoxCollider>();
    collider.SetSize({0.4f, 0.4f, 0.4f});
    if (box) e.AddComponent<Box>();
    e.SetActive(true);
    return collider;
  }

  Vector3 ButtonAt() const { return button->GetTransform().GetPosition(); }
  Vector3 GateAt() const { return platform->GetTransform().GetPosition(); }

  Button3D* button = nullptr;
  Platform3D* platform = nullptr;
  int downs = 0;
};

TEST_F(Button3DTest, TheFirstBoxPressesItForGoodAndItsPlatformSlidesAway) {
  // Placed right on the button, so the physics step itself reports the trigger enter.
  BoxAt({0, 0.3f, 5});
  world.Frames(3);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(button->Objects(), 1);
  world.RunFor(kMoveTime + 0.1);
  // Coordinates, not offsets: the button sinks to y = -0.2 and the platform goes to x = -3.
  EXPECT_NEAR(ButtonAt().y, -0.2f, 1e-4f);
  EXPECT_NEAR(ButtonAt().z, 5.0f, 1e-5f);
  EXPECT_NEAR(GateAt().x, -3.0f, 1e-4f);
  EXPECT_NEAR(GateAt().y, 2.0f, 1e-5f);

  // Another box only counts; a box leaving changes nothing; the platform has stopped listening.
  button->OnTriggerEnter(BoxAt({0, 40, 0}));
  world.RunFor(kMoveTime + 0.1);
  EXPECT_EQ(button->Objects(), 2);
  EXPECT_EQ(downs, 1);
  // Moved back to x = 0 so that a second slide would show. Down raises OnDown again, yet the
  // platform must stay.
  platform->GetTransform().SetPosition({0, 2, 10});
  button->Down();
  world.RunFor(kMoveTime + 0.1);
  EXPECT_EQ(downs, 2);
  EXPECT_NEAR(GateAt().x, 0.0f, 1e-5f) << "it slides away once";
}

TEST_F(Button3DTest, OnlyABoxPressesIt) {
  button->OnTriggerEnter(BoxAt({0, 40, 0}, false));
  world.RunFor(kMoveTime + 0.1);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(button->Objects(), 0);
  EXPECT_NEAR(ButtonAt().y, 0.3f, 1e-5f);
  EXPECT_NEAR(GateAt().x, 0.5f, 1e-5f);
}

// The target is the coordinate 0.2, so from its start at 0.3 the button in fact moves slightly
// down.
TEST_F(Button3DTest, UpRaisesItToTheDelta) {
  int ups = 0;
  button->OnUp.Add([&ups] { ++ups; });
  button->Up();
  world.RunFor(kMoveTime + 0.1);
  EXPECT_EQ(ups, 1);
  EXPECT_NEAR(ButtonAt().y, 0.2f, 1e-4f);
}

TEST_F(Button3DTest, APlatformWithoutItsButtonSaysSoAndStays) {
  Entity& p = world.Create("Loose");
  p.SetActive(false);
  p.AddComponent<Platform3D>();
  p.SetActive(true);
  // Read before any frame runs, so the error has to be logged while the component wakes.
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Platform3D: no button is set on Loose!"));
  button->Down();
  world.RunFor(kMoveTime + 0.1);
  EXPECT_NEAR(p.GetTransform().GetPosition().x, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the frame-rate overlay: how its one instance is made or adopted, how it averages frames
 * over a time window, and where and how its label is drawn. The tests step a TestWorld frame by
 * frame, so the measured rate follows from the step length and not from the machine's speed.
 */
#include "publisher/VTFpsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

TEST(VTFpsManagerTest, TheFirstInstanceMakesTheOverlayOnceForTheWholeRun) {
  TestWorld world;
  world.engine.Scenes().Register("Next", [](Scene&) {});
  VTFpsManager& made = VTFpsManager::Instance();
  EXPECT_EQ(made.GetEntity().GetName(), "VTFpsManager");
  EXPECT_EQ(&made.GetScene(), &world.engine.Scenes().Persistent());
  // The overlay sits in the persistent scene, so this load must leave it alive.
  world.engine.Scenes().LoadScene("Next");
  world.Frame();
  EXPECT_EQ(&VTFpsManager::Instance(), &made);
  EXPECT_EQ(world.engine.Finds<VTFpsManager>().size(), 1u);
}

TEST(VTFpsManagerTest, AnOverlayPlacedInTheSceneIsAdoptedAndNothingIsMade) {
  TestWorld world;
  auto& placed = world.Create("Placed").AddComponent<VTFpsManager>();
  EXPECT_EQ(&VTFpsManager::GetInstance(), &placed);
  EXPECT_EQ(world.engine.Finds<VTFpsManager>().size(), 1u);
}

TEST(VTFpsManagerTest, ShowsZeroUntilTheFirstWindowThenTheFramesOverItsLength) {
  TestWorld world;
  VTFpsManager& fps = VTFpsManager::Instance();
  int frames = 0;
  // The cap of 200 frames ends the loop if no window ever closes. The label is read before the
  // frame runs, so the frame that sets the rate isn't expected to show zero.
  while (fps.m_FPS == 0.0f && frames < 200) {
    EXPECT_EQ(fps.LabelText(), "FPS: 0");
    world.Frame();
    ++frames;
  }
  // A window ends once it is longer than 2 s: after about 121 frames of 1/60 s.
  EXPECT_NEAR(frames, 121, 1);
  EXPECT_NEAR(fps.m_FPS, 60.0f, 0.01f);
  EXPECT_EQ(fps.m_FrameCount, 0);
  EXPECT_EQ(fps.timePassed, 0.0f);
  const std::string shown = fps.LabelText();
  ASSERT_EQ(shown.rfind("FPS: ", 0), 0u) << shown;
  EXPECT_NEAR(std::stof(shown.substr(5)), fps.m_FPS, 1e-4f) << shown;

  // Half the frame rate shows as half.
  world.RunFor(2.2, 1.0f / 30.0f);
  // 2.2 s at 1/30 s is about 66 frames; a window longer than 2 s needs about 61, so one full
  // window at the new rate has closed.
  EXPECT_NEAR(fps.m_FPS, 30.0f, 0.6f);
}

TEST(VTFpsManagerTest, TheLabelSitsAtTheTopJustLeftOfTheMiddleInOrange) {
  TestWorld world;
  world.engine.AddModule<UiSystem>();
  world.engine.GetInput().SetScreenSize({1081, 1920});  // an odd width: the half is taken in whole pixels
  VTFpsManager& fps = VTFpsManager::Instance();
  world.Frames(2);
  Text* label = fps.Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "FPS: 0");
  EXPECT_EQ(label->GetFontSize(), 40.0f);
  EXPECT_EQ(label->GetColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_FALSE(label->IsRaycastTarget()) << "the overlay never takes a touch";
  const Rect r = label->GetEntity().GetComponent<RectTransform>()->GetScreenRect();
  // Half of 1081 in whole pixels is 540, and the left edge lies 40 to its left, at 500. A
  // fractional half would give 500.5 and miss the tolerance.
  EXPECT_NEAR(r.min.x, 500.0f, 0.01f);
  EXPECT_NEAR(r.max.x, 700.0f, 0.01f);
  EXPECT_NEAR(r.max.y, 1920.0f, 0.01f);
  EXPECT_NEAR(r.min.y, 1720.0f, 0.01f);

  // Few frames have run, so no window closes in the next one to overwrite this value.
  fps.m_FPS = 59.5f;
  world.Frame();
  EXPECT_EQ(label->GetText(), "FPS: 59.5");
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Loads one scene text with a level's finish interface and follows it from file to play. The base
 * fixture supplies the world and the lookups by path; the fixture here adds the UI module and a
 * portrait screen before anything is loaded. The single test then works in stages on that one
 * world: the fields and references the file set, what the components made of them by the end of
 * the first frame, and last the way from a touch to an open win window.
 */
#include <gtest/gtest.h>

#include "core/GameStateMachine.h"
#include "core/RunningState.h"
#include "core/UISettings.h"
#include "core/WinState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"
#include "ui/CanvasChild.h"
#include "ui/ColorUIAnim.h"
#include "ui/DefaultFontInjection.h"
#include "ui/Dot.h"
#include "ui/GameFinishWindowsSwitcher.h"
#include "ui/PlayerToFinishFillBar.h"
#include "ui/RoundnessUIAnim.h"
#include "ui/SizeUIAnim.h"
#include "ui/Tutorial.h"

namespace pelorin::testing {
namespace {

// A level's interface as a scene file writes it: the finish windows and their switcher, the tutorial,
// the progress bar, a dot, a button with its three animations (their target lists left to the
// hierarchy), a font marker and a piece placed outside the canvas.
constexpr const char* kScene = R"({"entities": [
  {"name": "GameStateMachine", "components": [{"type": "Qorra.Core.GameStateMachine"}]},
  {"name": "Canvas", "components": [
     {"type": "Pelorin.Canvas", "fields": {"_referenceResolution": [1080, 1920]}}],
   "children": [
     {"id": 10, "name": "WinWindow"},
     {"id": 11, "name": "LoseWindow"},
     {"name": "Windows", "components": [
        {"type": "Qorra.UI.GameFinishWindowsSwitcher", "fields": {"_winWindow": 10, "_loseWindow": 11}}]},
     {"name": "Tutorial", "components": [{"type": "Qorra.UI.Tutorial"}]},
     {"name": "Bar", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_sizeDelta": [600, 40]}},
        {"type": "Pelorin.Image", "fields": {"_fillMethod": "Horizontal"}},
        {"type": "Qorra.UI.PlayerToFinishFillBar", "fields": {"_image": "Canvas/Bar"}}]},
     {"name": "Dot", "components": [{"type": "Qorra.UI.Dot", "fields": {"_onBody": 20, "_offBody": 21}}],
      "children": [{"id": 20, "name": "On"}, {"id": 21, "name": "Off"}]},
     {"name": "Claim", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_sizeDelta": [300, 120]}},
        {"type": "Pelorin.Image", "fields": {"_color": [0.2, 0.6, 0.3, 1], "_radii": [6, 6, 6, 6]}},
        {"type": "Qorra.UI.QButton"},
        {"type": "Qorra.UI.SizeUIAnim", "fields": {"eventType": "Click", "duration": 0.1, "from": 1, "to": 0.8,
                                                   "_isRelative": false}},
        {"type": "Qorra.UI.ColorUIAnim", "fields": {"eventType": "Hover", "to": [0, 0, 0, 0.3], "isAlphaOnly": true,
                                                    "isRelative": true}},
        {"type": "Qorra.UI.RoundnessUIAnim", "fields": {"to": 20}}],
      "children": [
        {"name": "Caption", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Text"},
                                           {"type": "Qorra.UI.DefaultFontInjection", "fields": {"_isOn": false}}]}]}]},
  {"name": "Popup", "pose": {"position": [300, 500, 0]}, "components": [{"type": "Qorra.UI.CanvasChild"}]},
  {"name": "Agent", "pose": {"position": [0, 0, 2]}, "components": [{"type": "Qorra.Player"}]},
  {"name": "Finish", "pose": {"position": [0, 0, 12]}, "components": [{"type": "Qorra.Finish"}]}
]})";

class FinishInterfaceFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // UISettings is shared between tests, so it is dropped before and after each one; values changed
  // by one test then do not reach the next.
  FinishInterfaceFileTest() {
    SingletonData<UISettings>::Forget();
    world->engine.AddModule<UiSystem>();
    // The same size as the canvas's _referenceResolution, so scene units and screen pixels agree
    // and positions compare without a scale.
    world->engine.GetInput().SetScreenSize({1080, 1920});
  }
  ~FinishInterfaceFileTest() override { SingletonData<UISettings>::Forget(); }
};

TEST_F(FinishInterfaceFileTest, TheInterfaceComponentsReadTheirFieldsAndWork) {
  Load(kScene);
  world->Frame();

  // Ids in the file become references to entities: 10 is WinWindow here, and 21 is the dot's Off
  // below.
  EXPECT_EQ(Get<GameFinishWindowsSwitcher>("Canvas/Windows")._winWindow.Get(), &Find("Canvas/WinWindow"));
  // The file writes neither window as inactive, so finding both hidden shows the switcher at work
  // on its two references.
  EXPECT_FALSE(Find("Canvas/WinWindow").IsActiveSelf());
  EXPECT_FALSE(Find("Canvas/LoseWindow").IsActiveSelf());
  // The file gives only the path Canvas/Bar; the field's type picks the Image on that entity.
  EXPECT_EQ(Get<PlayerToFinishFillBar>("Canvas/Bar")._image.Get(), &Get<Image>("Canvas/Bar"));
  EXPECT_EQ(Get<Dot>("Canvas/Dot")._offBody.Get(), &Find("Canvas/Dot/Off"));

  auto& size = Get<SizeUIAnim>("Canvas/Claim");
  EXPECT_EQ(size.eventType, UIEvent::Click);
  EXPECT_FLOAT_EQ(size.duration, 0.1f);
  EXPECT_FLOAT_EQ(size.to, 0.8f);
  auto& colour = Get<ColorUIAnim>("Canvas/Claim");
  EXPECT_EQ(colour.eventType, UIEvent::Hover);
  EXPECT_FLOAT_EQ(colour.to.a, 0.3f);
  EXPECT_TRUE(colour.isAlphaOnly && colour.isRelative);
  // Target lists left empty in a file stand for the hierarchy's graphics and images.
  ASSERT_EQ(colour.targetGraphics.size(), 2u);
  EXPECT_EQ(colour.targetGraphics[0].Get(), &Get<Image>("Canvas/Claim"));
  EXPECT_EQ(colour.targetGraphics[1].Get(), &Get<Text>("Canvas/Claim/Caption"));
  auto& round = Get<RoundnessUIAnim>("Canvas/Claim");
  // The caption's Text is a graphic but no image, so one target is found where the colour
  // animation has two.
  ASSERT_EQ(round.targets.size(), 1u);
  EXPECT_FLOAT_EQ(round.to, 20.0f);
  // The radii the Image was written with, kept apart from the 20 the animation goes to.
  EXPECT_EQ(round.originalRadius, (std::array<float, 4>{6, 6, 6, 6}));
  EXPECT_FALSE(Get<DefaultFontInjection>("Canvas/Claim/Caption")._isOn);

  // In the file Popup is a root beside Canvas; this path exists only once CanvasChild has moved it
  // under the canvas.
  EXPECT_EQ(Find("Canvas/Popup").GetTransform().GetParent(), &Find("Canvas").GetTransform())
      << "the piece placed outside joined the canvas";
  EXPECT_EQ(Find("Canvas/Popup").GetTransform().GetPosition(), Vector3(300, 500, 0)) << "where it stood";

  // Touching the screen starts play; the win then opens its window a second later.
  world->PointerDown({100, 100});
  world->Frame();
  auto& machine = Get<GameStateMachine>("GameStateMachine");
  EXPECT_TRUE(machine.Was<RunningState>());
  // The win is pushed straight onto the machine, so the agent need not get from z 2 to the finish
  // at z 12.
  machine.Push<WinState>();
  // The window's one second and 0.05 s to spare for the frame that opens it.
  world->RunFor(1.05);
  EXPECT_TRUE(Find("Canvas/WinWindow").IsActiveSelf());
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Builds a menu of buttons from scene text and checks that their fields, references and wired
 * calls arrive as written. The first test drives the loaded scene: pointer input goes through
 * UiSystem to a button, whose events then call methods on other entities, and a change of money
 * reaches the purchase button. The second puts the same scene through a save and reload and reads
 * a sample of the fields back, with no input in between. Entities are looked up by their path in
 * the scene, so a renamed entity has to change in the scene text, its references and the checks
 * together.
 */
#include <gtest/gtest.h>

#include "core/GameProgressionDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/CommonLazyFacade.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"
#include "ui/LoadLevelOnClick.h"
#include "ui/PurchaseButton.h"
#include "ui/QButton.h"
#include "ui/SpriteButton.h"

namespace pelorin::testing {
namespace {

// A menu on a 1080 x 1920 canvas: a button that hides the panel on the pointer going down, a sprite
// button with its parts, a purchase button with its labels, a level button.
constexpr const char* kScene = R"({"entities": [
  {"name": "Canvas", "components": [
     {"type": "Pelorin.Canvas", "fields": {"_renderMode": "ScreenSpace", "_referenceResolution": [1080, 1920]}}],
   "children": [
     {"id": 5, "name": "Panel"},
     {"name": "Close", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_sizeDelta": [300, 120]}},
        {"type": "Pelorin.Image"},
        {"type": "Qorra.UI.QButton", "fields": {"_disabledAlpha": 0.3, "_clickIsPointerDown": true,
            "Clicked": [{"target": 5, "method": "SetActive", "argument": false}],
            "PointerUp": [{"target": {"entity": "Canvas/Play", "component": "Qorra.UI.SpriteButton"},
                           "method": "IsInteractive", "argument": true}]}}]},
     {"name": "Play", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, 400], "_sizeDelta": [300, 120]}},
        {"type": "Qorra.UI.SpriteButton", "fields": {"foreground": "Canvas/Play/Face",
            "background": "Canvas/Play/Base", "text": "Canvas/Play/Caption", "_isInteractive": false}}],
      "children": [
        {"name": "Face", "components": [{"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, 10]}},
                                       {"type": "Pelorin.Image"}]},
        {"name": "Base", "components": [{"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, -10]}},
                                       {"type": "Pelorin.Image"}]},
        {"name": "Caption", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Text"}]}]},
     {"name": "Buy", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, -400], "_sizeDelta": [300, 120]}},
        {"type": "Qorra.UI.PurchaseButton", "fields": {"priceLabel": "Canvas/Buy/Price",
            "otherActivityAssociatedLabels": ["Canvas/Note"], "_cost": 40}}],
      "children": [{"name": "Price", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Text"}]}]},
     {"name": "Note", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, 800], "_sizeDelta": [300, 60]}},
        {"type": "Pelorin.Text"}]},
     {"name": "Level", "components": [{"type": "Qorra.UI.QButton"},
                                      {"type": "Qorra.UI.LoadLevelOnClick", "fields": {"levelNumber": 7}}]}]}
]})";

class ButtonFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // The screen has the size of the canvas's reference resolution, so a pointer position in pixels
  // is also a position in canvas units.
  ButtonFileTest() {
    world->engine.AddModule<UiSystem>();
    world->engine.GetInput().SetScreenSize({1080, 1920});
  }
};

TEST_F(ButtonFileTest, ButtonsLoadTheirFieldsAndWiredCalls) {
  Load(kScene);
  world->Frame();
  auto& close = Get<QButton>("Canvas/Close");
  EXPECT_FLOAT_EQ(close.DisabledAlpha(), 0.3f);
  EXPECT_TRUE(close.ClickIsPointerDown());
  // (540, 960) is the middle of the 1080 x 1920 screen. Close has no offset and is 300 x 120, so
  // it lies under the pointer, while Play and Buy sit 400 units away from it.
  world->PointerDown({540, 960});
  world->Frame();
  EXPECT_FALSE(Find("Canvas/Panel").IsActiveSelf());  // on the down, through the file's call
  auto& play = Get<SpriteButton>("Canvas/Play");
  // Still false, because the call that turns Play on is wired to Close's PointerUp and only the
  // down has been sent so far.
  EXPECT_FALSE(play.IsInteractive());
  EXPECT_FLOAT_EQ(Get<Image>("Canvas/Play/Face").GetAlpha(), 1.0f);  // a file's value is no change
  world->PointerUp({540, 960});
  world->Frame();
  EXPECT_TRUE(play.IsInteractive());  // through the file's call on PointerUp

  EXPECT_EQ(play.foreground.Get(), Find("Canvas/Play/Face").GetComponent<RectTransform>());
  // The two positions come from where the file puts the parts: Face, the foreground, at y 10 gives
  // the release position, and Base, the background, at y -10 gives the press position.
  EXPECT_EQ(play.releasePosition, Vector3(0, 10, 0));
  EXPECT_EQ(play.pressPosition, Vector3(0, -10, 0));
  EXPECT_EQ(play.textRect.Get(), Find("Canvas/Play/Caption").GetComponent<RectTransform>());

  auto& buy = Get<PurchaseButton>("Canvas/Buy");
  EXPECT_FLOAT_EQ(buy.Cost(), 40.0f);
  EXPECT_FALSE(buy.IsInteractive());  // no money yet
  EXPECT_EQ(buy.otherActivityAssociatedLabels.at(0).Get(), &Get<Text>("Canvas/Note"));
  // The label listed in otherActivityAssociatedLabels dims together with the button, although it
  // is not one of its children.
  EXPECT_FLOAT_EQ(Get<Text>("Canvas/Note").GetAlpha(), buy.DisabledAlpha());
  // Exactly the cost of 40 is enough to buy. No frame runs before the next check, so the button
  // has to react to the change of value itself.
  CommonLazyFacade::_db()->Money.Value(40.0f);
  EXPECT_TRUE(buy.IsInteractive());

  EXPECT_EQ(Get<LoadLevelOnClick>("Canvas/Level").levelNumber, 7);
}

TEST_F(ButtonFileTest, FieldsSurviveASaveAndReload) {
  Load(kScene);
  SaveAndReload();
  // The constructor ran once, before the reload, so the module is added again here.
  world->engine.AddModule<UiSystem>();
  EXPECT_TRUE(Get<QButton>("Canvas/Close").ClickIsPointerDown());
  // Exactly one call: the reload must neither lose the wired SetActive nor add it twice.
  EXPECT_EQ(Get<QButton>("Canvas/Close").Clicked.PersistentCalls().size(), 1u);
  // No pointer event is sent in this test, so nothing has switched Play on and the value is the
  // one from the file.
  EXPECT_FALSE(Get<SpriteButton>("Canvas/Play").IsInteractive());
  EXPECT_EQ(Get<SpriteButton>("Canvas/Play").background.Get(), Find("Canvas/Play/Base").GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(Get<PurchaseButton>("Canvas/Buy").Cost(), 40.0f);
  EXPECT_EQ(Get<LoadLevelOnClick>("Canvas/Level").levelNumber, 7);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Loads a whole interface from scene JSON and checks that the fields arrive in the components,
 * that it lays out and reacts to a tap, and that saving and reloading keeps it the same. One list
 * of expectations serves both the first load and the reload. A separate test writes a small set of
 * resources with intact and broken files and checks which of them the content check reports.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/ContentCheck.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ComponentFileTest.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A 1080 x 1920 screen canvas: a title, a filled bar, a claim button that hides the panel, a slider.
constexpr const char* kScene = R"({"entities": [
  {"name": "Canvas", "components": [
     {"type": "Pelorin.Canvas", "fields": {"_renderMode": "ScreenSpace", "_sortingOrder": 3,
                                           "_referenceResolution": [1080, 1920], "_match": 0}},
     {"type": "Pelorin.CanvasGroup", "fields": {"_alpha": 0.8}}],
   "children": [
     {"name": "Title", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchorMin": [0, 1], "_anchorMax": [1, 1], "_pivot": [0.5, 1],
                                                     "_anchoredPosition": [0, -100], "_sizeDelta": [0, 200]}},
        {"type": "Pelorin.Text", "fields": {"_text": "Level 3 — cleared", "_fontSize": 72,
                                            "_alignment": "MiddleCenter", "_color": [0.1, 0.1, 0.2, 1],
                                            "_font": "DejaVuSans-Bold"}}]},
     {"name": "Bar", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_sizeDelta": [600, 40]}},
        {"type": "Pelorin.Image", "fields": {"_fillMethod": "Horizontal", "_fillAmount": 1.5, "_radii": [8, 8, 8, 8],
                                             "_raycastTarget": false, "_sprite": "panel",
                                             "_border": [24, 20, 24, 20], "_borderScale": 0.5}}]},
     {"name": "Portrait", "components": [
        {"type": "Pelorin.RectTransform"}, {"type": "Pelorin.RawImage", "fields": {"_uvMax": [0.5, 0.5], "_sprite": "coin"}}]},
     {"id": 5, "name": "Panel"},
     {"name": "Claim", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, -400], "_sizeDelta": [300, 120]}},
        {"type": "Pelorin.Image"},
        {"type": "Pelorin.Button", "fields": {"fadeDuration": 0, "pressedColor": [0.5, 0.5, 0.5, 1],
                                              "_onClick": [{"target": 5, "method": "SetActive", "argument": false}]}}]},
     {"name": "Volume", "components": [
        {"type": "Pelorin.RectTransform", "fields": {"_anchoredPosition": [0, 400], "_sizeDelta": [500, 50]}},
        {"type": "Pelorin.Slider", "fields": {"_min": 0, "_max": 10, "_value": 14, "_wholeNumbers": true,
                                              "_direction": "RightToLeft", "_fill": "Canvas/Volume/Fill"}}],
      "children": [{"name": "Fill", "components": [{"type": "Pelorin.RectTransform"}, {"type": "Pelorin.Image"}]}]}]}
]})";

class UiFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // Needed by tests that lay out or click; the field tests load the scene without it. The screen
  // has the size of the canvas's reference resolution, so one canvas unit is one pixel.
  void AddUi() {
    world->engine.AddModule<UiSystem>();
    world->engine.GetInput().SetScreenSize({1080, 1920});
  }
  // Press and release are each followed by a frame, so the interface handles them one after the
  // other and not both at once.
  void Tap(Vector2 p) {
    world->PointerDown(p);
    world->Frame();
    world->PointerUp(p);
    world->Frame();
  }
  // Holds the expectations for kScene, so a change to a field there needs a change here. Most
  // values are those in the file, but some are corrected on the way in, and the slider's fill is a
  // path that must have become a reference.
  void ExpectFields() {
    const auto& canvas = Get<Canvas>("Canvas");
    EXPECT_EQ(canvas.GetRenderMode(), CanvasRenderMode::ScreenSpace);
    EXPECT_EQ(canvas.GetSortingOrder(), 3);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Canvas").GetAlpha(), 0.8f);
    const auto& title = Get<Text>("Canvas/Title");
    EXPECT_EQ(title.GetText(), "Level 3 — cleared");
    EXPECT_FLOAT_EQ(title.GetFontSize(), 72.0f);
    EXPECT_EQ(title.GetAlignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title.GetColor(), Color(0.1f, 0.1f, 0.2f, 1));
    EXPECT_EQ(title.GetFontName().name, "DejaVuSans-Bold");
    const auto& rt = Get<RectTransform>("Canvas/Title");
    EXPECT_EQ(rt.GetAnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rt.GetPivot(), Vector2(0.5f, 1));
    const auto& bar = Get<Image>("Canvas/Bar");
    EXPECT_EQ(bar.GetFillMethod(), ImageFillMethod::Horizontal);
    // The file says 1.5, beyond a full bar.
    EXPECT_FLOAT_EQ(bar.GetFillAmount(), 1.0f) << "clamped";
    EXPECT_EQ(bar.GetCornerRadii(), Vector4(8.0f));
    EXPECT_FALSE(bar.IsRaycastTarget());
    EXPECT_EQ(bar.GetSprite().name, "panel");
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(bar.GetBorder(), (std::array<float, 4>{24, 20, 24, 20}));
    EXPECT_FLOAT_EQ(bar.GetBorderScale(), 0.5f);
    EXPECT_EQ(Get<RawImage>("Canvas/Portrait").GetUvMax(), Vector2(0.5f));
    EXPECT_EQ(Get<RawImage>("Canvas/Portrait").GetSprite().name, "coin");
    EXPECT_EQ(Get<Button>("Canvas/Claim").pressedColor, Color(0.5f, 0.5f, 0.5f, 1));
    // Counts the calls wired up in the file, as opposed to listeners added from code.
    EXPECT_EQ(Get<Button>("Canvas/Claim").OnClick().PersistentCalls().size(), 1u);
    const auto& slider = Get<Slider>("Canvas/Volume");
    // The file gives 14 with a range of 0 to 10.
    EXPECT_FLOAT_EQ(slider.GetValue(), 10.0f) << "brought into its range";
    EXPECT_EQ(slider.GetDirection(), SliderDirection::RightToLeft);
    // Compares addresses: the path in the file must lead to this very component, not to an equal
    // one.
    EXPECT_EQ(slider.GetFillRect().Get(), &Get<RectTransform>("Canvas/Volume/Fill"));
  }
};

TEST_F(UiFileTest, FieldsComeFromTheFile) {
  Load(kScene);
  ExpectFields();
}

TEST_F(UiFileTest, TheLoadedInterfaceLaysOutDrawsAndClicks) {
  // The module and the screen size are set up before loading, so the first frame already lays out
  // the scene at the right size.
  AddUi();
  Load(kScene);
  world->Frame();
  // The title hangs 100 units below the top edge, 200 tall and full width (canvas units are pixels here).
  const Rect& title = Get<RectTransform>("Canvas/Title").GetScreenRect();
  EXPECT_NEAR(title.max.y, 1920 - 100, 0.5f);
  EXPECT_NEAR(title.min.y, 1920 - 300, 0.5f);
  EXPECT_NEAR(title.Width(), 1080, 0.5f);
  auto& text = Get<Text>("Canvas/Title");
  ASSERT_FALSE(text.GetLayout().Glyphs().empty());
  // Centred: the line's middle sits on the rect's middle.
  const Rect bounds = text.GetLayout().Bounds();
  // Layout bounds are relative to the pivot, which is halfway across the title, so the middle of
  // the text is near x = 0. The two units of slack allow for the difference between ink and
  // advances.
  EXPECT_NEAR((bounds.min.x + bounds.max.x) / 2, 0.0f, 2.0f);

  EXPECT_TRUE(Find("Canvas/Panel").IsActiveSelf());
  // Claim names no anchors and sits 400 below the middle of the screen, so this hits its centre at
  // (540, 560). Its click is wired to the entity with id 5, the panel, and calls SetActive with
  // false.
  Tap({540, 960 - 400});
  EXPECT_FALSE(Find("Canvas/Panel").IsActiveSelf()) << "the wired click hid the panel";
}

TEST_F(UiFileTest, SavedSceneReadsBackTheSame) {
  Load(kScene);
  // The second round of checks reads what was saved, so it covers writing as well: enum names,
  // colours, the button's wired call and the path to the slider's fill must all survive.
  SaveAndReload();
  ExpectFields();
}

TEST(UiContentCheckTest, ImagesAndFontsThatScenesNameAreReadAndBrokenOnesReported) {
  // Read the shipped image before the scratch resources are set up, as those take the place of the
  // normal resource folder for the check.
  std::ifstream shipped(ResourcePath("images/coin.png"), std::ios::binary);
  // The parentheses around the first iterator matter: without them C++ would read this line as the
  // declaration of a function.
  const std::string coin((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
  // A file that could not be opened gives an empty string, and then neither the whole nor the torn
  // copy would test anything.
  ASSERT_FALSE(coin.empty());
  ScratchResources files;
  // The check finds its way from here: the build lists the scene, and the scene names the images
  // and fonts to be read.
  files.Write("build.json", R"({"scenes": ["Start"]})");
  files.Write("images/coin.png", coin);
  // The first third of the bytes starts like a real image but breaks off, so the file has to be
  // decoded for the damage to show.
  files.Write("images/torn.png", coin.substr(0, coin.size() / 3));
  files.Write("fonts/Blank.ttf", "not a font");
  files.Write("fonts/Empty.ttf", "");
  files.Write("scenes/Start.json", R"({"entities": [{"name": "Canvas", "components": [{"type": "Pelorin.Canvas"}],
    "children": [
      {"name": "Coin", "components": [{"type": "Pelorin.RectTransform"},
                                      {"type": "Pelorin.Image", "fields": {"_sprite": "coin"}}]},
      {"name": "Torn", "components": [{"type": "Pelorin.RectTransform"},
                                      {"type": "Pelorin.Image", "fields": {"_sprite": "torn"}}]},
      {"name": "Label", "components": [{"type": "Pelorin.RectTransform"},
                                       {"type": "Pelorin.Text", "fields": {"_font": "Blank"}}]},
      {"name": "Note", "components": [{"type": "Pelorin.RectTransform"},
                                      {"type": "Pelorin.Text", "fields": {"_font": "Empty"}}]}]}]})");
  const std::vector<ContentProblem> problems = ContentCheck::Run();
  std::string report;
  for (const ContentProblem& p : problems) report += p.ToString() + "\n";
  // One problem each for the torn image, the font with the wrong content and the empty font. The
  // joined report is printed on failure to show which ones were found.
  ASSERT_EQ(problems.size(), 3u) << report;
  EXPECT_NE(report.find("torn.png"), std::string::npos) << report;
  EXPECT_NE(report.find("Blank.ttf is not a TrueType font"), std::string::npos) << report;
  EXPECT_NE(report.find("Empty.ttf is not a TrueType font: the file is empty"), std::string::npos) << report;
  EXPECT_EQ(report.find("coin.png"), std::string::npos) << "the whole image reads clean";
}

}  // namespace
}  // namespace pelorin::testing

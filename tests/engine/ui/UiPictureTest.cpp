#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../render/OffscreenGL.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/Testing.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace pelorin::testing {
namespace {

// A small window drawn for real: a nine-sliced rounded panel, the three icons and a bold number, on a
// 540 x 960 screen whose canvas is authored at 1080 x 1920 (half a pixel per canvas unit).
class UiPictureTest : public OffscreenGL {
 protected:
  void SetUp() override {
    OffscreenGL::SetUp();
    if (IsSkipped()) return;
    world.engine.AddModule<UiSystem>();
    SetScreen(540, 960);
    canvasEntity = &world.Create("Canvas");
    canvasEntity->AddComponent<Canvas>();
  }

  Entity& Element(const std::string& name, Vector2 position, Vector2 size, Entity* parent = nullptr) {
    Entity& e = world.Create(name, parent ? *parent : *canvasEntity);
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return e;
  }
  Image& Icon(const std::string& sprite, Vector2 position, Entity& parent) {
    Image& icon = Element(sprite, position, {160, 160}, &parent).AddComponent<Image>();
    icon.SetSprite(sprite);
    return icon;
  }

  /// Pixels of one colour inside a screen rect (bottom-left origin).
  int CountClose(int x0, int y0, int x1, int y1, int r, int g, int b, int tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += IsClose(At(x, y), r, g, b, tolerance) ? 1 : 0;
    return n;
  }

  /// Keeps the picture for a look when PELORIN_UI_PICTURE names a PNG file.
  void KeepPicture() const {
    const char* path = std::getenv("PELORIN_UI_PICTURE");
    if (!path) return;
    stbi_flip_vertically_on_write(1);
    stbi_write_png(path, width, height, 4, pixels.data(), width * 4);
  }

  Entity* canvasEntity = nullptr;
};

TEST_F(UiPictureTest, PanelIconsAndBoldNumberLandWhereTheLayoutPutsThem) {
  Entity& window = Element("Window", {0, 0}, {800, 600});  // screen x 70..470, y 330..630
  Image& panel = window.AddComponent<Image>();
  panel.SetSprite(std::string("panel"));
  panel.SetBorder({24, 24, 24, 24});
  panel.SetBorderScale(2);
  panel.SetColor({0.2f, 0.3f, 0.6f, 1});
  Icon("coin", {-200, 100}, window);   // centre (170, 530), 80 pixels across
  Icon("gear", {0, 100}, window);      // centre (270, 530)
  Icon("replay", {200, 100}, window);  // centre (370, 530)
  Text& money = Element("Money", {0, -120}, {600, 160}, &window).AddComponent<Text>();  // x 120..420, y 380..460
  money.SetText("1250");
  money.SetFontSize(120);
  money.SetAlignment(TextAnchor::MiddleCenter);
  money.SetFontName(std::string("DejaVuSans-Bold"));
  money.SetColor({1, 0.85f, 0.2f, 1});
  Draw();
  KeepPicture();
  ASSERT_EQ(width, 540);

  const Rgba background = At(20, 20);
  EXPECT_FALSE(IsClose(background, 51, 76, 153, 10)) << "nothing drawn outside the window";
  EXPECT_TRUE(IsClose(At(100, 350), 51, 76, 153, 3)) << "the panel's tinted face";
  EXPECT_FALSE(IsClose(At(467, 627), 51, 76, 153, 3)) << "the rounded corner is cut away";
  EXPECT_TRUE(IsClose(At(71, 331), background.r, background.g, background.b, 3));
  EXPECT_TRUE(IsClose(At(90, 480), 51, 76, 153, 3)) << "the stretched edge keeps the face colour";

  const Rgba coinGold = At(170 + 36, 530);
  EXPECT_GT(coinGold.r, 200);
  EXPECT_LT(coinGold.b, 100);
  EXPECT_TRUE(IsClose(At(270 + 18, 530), 255, 255, 255, 3)) << "the gear's white body";
  EXPECT_TRUE(IsClose(At(270, 530), 51, 76, 153, 3)) << "the panel through the gear's hole";
  EXPECT_GT(CountClose(340, 500, 400, 560, 255, 255, 255, 3), 300) << "the replay arrow";

  // The number's ink lies inside its rect, centred, and nowhere else on the panel.
  const int ink = CountClose(120, 380, 420, 460, 255, 217, 51, 12);
  EXPECT_GT(ink, 1500) << "bold figures at 60 pixels";
  EXPECT_EQ(CountClose(75, 335, 465, 375, 255, 217, 51, 12), 0);
  EXPECT_EQ(CountClose(120, 335, 420, 378, 255, 217, 51, 40), 0);
  const int left = CountClose(120, 380, 270, 460, 255, 217, 51, 12);
  EXPECT_NEAR(static_cast<double>(left) / ink, 0.5, 0.15) << "centred";
}

}  // namespace
}  // namespace pelorin::testing

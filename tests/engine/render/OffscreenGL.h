#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/EglContext.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A headless engine that draws with OpenGL into an off-screen screen of the chosen size. Tests that
/// use it skip when the machine cannot make an EGL context.
class OffscreenGL : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string whyNot;
    context = EglContext::Create(&whyNot);
    if (!context) GTEST_SKIP() << "No off-screen OpenGL here: " << whyNot;
    renderer = &world.engine.AddModule<Renderer>(std::make_unique<GLRenderBackend>(true));
    SetScreen(96, 64);
  }

  void SetScreen(int screenWidth, int screenHeight) {
    world.engine.GetInput().SetScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
  }

  /// Runs a frame and reads the screen back.
  void Draw() {
    world.Frame();
    ASSERT_TRUE(renderer->GetBackend().ReadPixels(pixels, width, height));
  }

  struct Rgba {
    int r, g, b, a;
  };
  Rgba At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }
  bool IsClose(Rgba p, int r, int g, int b, int tolerance = 3) const {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
  }

  // Declared first, destroyed last: the GL objects of the renderer go before their context.
  std::unique_ptr<EglContext> context;
  TestWorld world;
  Renderer* renderer = nullptr;
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
};

}  // namespace pelorin::testing

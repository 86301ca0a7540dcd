#pragma once
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A headless world with the interface system and a screen-space canvas scaled from 1080 x 1920,
/// matching width.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(world.engine.AddModule<UiSystem>()) {
    SetScreen({1080, 1920});
    canvasEntity = &world.Create("Canvas");
    canvas = &canvasEntity->AddComponent<Canvas>();
  }

  void SetScreen(Vector2 size) { world.engine.GetInput().SetScreenSize(size); }

  /// An element with a rect transform under `parent` (the canvas when none).
  Entity& Element(const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
                  Vector2 sizeDelta, Entity* parent = nullptr) {
    Entity& e = world.Create(name, parent ? *parent : *canvasEntity);
    auto& rt = e.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(sizeDelta);
    return e;
  }
  /// A centred image of the given size at the given anchored position.
  Image& Box(const std::string& name, Vector2 position, Vector2 size, Entity* parent = nullptr) {
    return Element(name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size, parent).AddComponent<Image>();
  }

  /// Screen point of a canvas point on the default 1080 x 1920 screen (the two coincide there).
  static Vector2 CenterPlus(Vector2 offset) { return Vector2(540, 960) + offset; }

  TestWorld world;
  UiSystem& ui;
  Entity* canvasEntity = nullptr;
  Canvas* canvas = nullptr;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace pelorin::testing

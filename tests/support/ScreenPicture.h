#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/ui/Rect.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// A frame read back from the off-screen renderer, to check a picture against the layout: RGBA8 rows
/// bottom to top, so pixel (x, y) is the screen point an element's RectTransform::GetScreenRect names.
/// A region is the pixels whose centres lie inside a rect, clipped to the picture.
///
/// Header-only on purpose: the test support library sees only the engine's core, and each test program
/// that renders links the interface and platform modules anyway.
class ScreenPicture {
 public:
  ScreenPicture(std::vector<std::uint8_t> rgba, int width, int height)
      : _rgba(std::move(rgba)), _width(width), _height(height) {}

  /// The last frame the renderer drew; none when it can't be read.
  static std::optional<ScreenPicture> Read(OffscreenRenderer& renderer) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!renderer.ReadPixels(rgba, width, height)) return std::nullopt;
    return ScreenPicture(std::move(rgba), width, height);
  }

  int Width() const { return _width; }
  int Height() const { return _height; }
  Rect Whole() const { return {Vector2(0.0f), Vector2(static_cast<float>(_width), static_cast<float>(_height))}; }

  /// The colour of a pixel, 0..1 a channel.
  Color At(int x, int y) const {
    const std::uint8_t* p = &_rgba[(static_cast<std::size_t>(y) * _width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }

  /// Pixels of the region.
  int CountIn(const Rect& region) const {
    int n = 0;
    Each(region, [&](int, int) { ++n; });
    return n;
  }

  /// The share of the region's pixels (0..1) whose colour passes `test`; 0 for an empty region.
  template <class Test>
  float ShareIn(const Rect& region, Test&& test) const {
    int n = 0, passed = 0;
    Each(region, [&](int x, int y) {
      ++n;
      if (test(At(x, y))) ++passed;
    });
    return n ? static_cast<float>(passed) / static_cast<float>(n) : 0.0f;
  }

  /// The share of the region whose colour is within `tolerance` of `color` on every channel (alpha left out).
  float ShareNear(const Rect& region, Color color, float tolerance) const {
    return ShareIn(region, [&](Color c) { return Distance(c, color) <= tolerance; });
  }

  /// The share of the region that differs from the same pixels of `other` by more than `tolerance` on
  /// some channel. Both pictures must be of one size.
  float ShareDiffering(const Rect& region, const ScreenPicture& other, float tolerance) const {
    int n = 0, differing = 0;
    Each(region, [&](int x, int y) {
      ++n;
      if (Distance(At(x, y), other.At(x, y)) > tolerance) ++differing;
    });
    return n ? static_cast<float>(differing) / static_cast<float>(n) : 0.0f;
  }

  /// As ShareDiffering, over the pixels outside every one of `excluded`: the rest of the screen, where
  /// nothing of a layout should be drawn.
  float ShareDifferingOutside(const std::vector<Rect>& excluded, const ScreenPicture& other, float tolerance) const {
    int n = 0, differing = 0;
    Each(Whole(), [&](int x, int y) {
      const Vector2 centre(x + 0.5f, y + 0.5f);
      if (std::any_of(excluded.begin(), excluded.end(), [&](const Rect& r) { return r.Contains(centre); })) return;
      ++n;
      if (Distance(At(x, y), other.At(x, y)) > tolerance) ++differing;
    });
    return n ? static_cast<float>(differing) / static_cast<float>(n) : 0.0f;
  }

  /// The mean colour of the region; transparent black for an empty one.
  Color MeanIn(const Rect& region) const {
    double r = 0, g = 0, b = 0, a = 0;
    int n = 0;
    Each(region, [&](int x, int y) {
      const Color c = At(x, y);
      r += c.r, g += c.g, b += c.b, a += c.a;
      ++n;
    });
    if (!n) return {0, 0, 0, 0};
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), static_cast<float>(a / n)};
  }

  /// The largest difference over the colour channels.
  static float Distance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }

  /// A rect shrunk by `x` pixels on the left and right and `y` at the bottom and top (never past its
  /// centre): keeps a region check off the anti-aliased or rounded edge of a shape.
  static Rect Inset(const Rect& r, float x, float y) {
    const Vector2 centre = r.Center();
    return {glm::min(r.min + Vector2(x, y), centre), glm::max(r.max - Vector2(x, y), centre)};
  }
  static Rect Inset(const Rect& r, float by) { return Inset(r, by, by); }

 private:
  template <class F>
  void Each(const Rect& region, F&& f) const {
    const int x0 = std::max(0, static_cast<int>(std::ceil(region.min.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(region.min.y - 0.5f)));
    const int x1 = std::min(_width - 1, static_cast<int>(std::floor(region.max.x - 0.5f)));
    const int y1 = std::min(_height - 1, static_cast<int>(std::floor(region.max.y - 0.5f)));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) f(x, y);
  }

  std::vector<std::uint8_t> _rgba;
  int _width = 0;
  int _height = 0;
};

}  // namespace pelorin::testing

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// How a canvas is placed.
enum class CanvasRenderMode {
  ScreenSpace,  ///< covers the screen, drawn over the scene; units scale from the reference resolution
  WorldSpace,   ///< a rect in the world placed by its Transform (health bars over heads)
};

/// The root of a tree of interface elements. A canvas needs a RectTransform on its entity and adds one
/// when it is created without it. A canvas below another canvas draws as part of the outer one.
class Canvas : public Behaviour {
 public:
  CanvasRenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
  /// Canvases with a higher order draw later (on top) and are hit first; ties keep the order in which
  /// they were enabled.
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// Screen-space scaling: with it on, one canvas unit is `scale` pixels, where scale matches the
  /// reference resolution's width (match 0), height (match 1) or a blend between them (in log space).
  bool IsScaleWithScreenSize() const { return _scaleWithScreenSize; }
  void SetScaleWithScreenSize(bool on) { _scaleWithScreenSize = on; }
  /// Reference resolution, pixels.
  Vector2 GetReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 r) { _referenceResolution = r; }
  /// 0 matches the width, 1 the height.
  float GetMatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float m) { _match = m; }
  /// Pixels per canvas unit when not scaling with the screen size.
  float GetConstantScaleFactor() const { return _constantScale; }
  void SetConstantScaleFactor(float s) { _constantScale = s; }

  /// Pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(Vector2 screenSize) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Canvas>& t);

 private:
  CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpace;
  int _sortingOrder = 0;
  bool _scaleWithScreenSize = true;
  /// Pixels.
  Vector2 _referenceResolution{1080.0f, 1920.0f};
  /// 0 matches the width, 1 the height.
  float _match = 0.0f;
  /// Pixels per canvas unit.
  float _constantScale = 1.0f;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::CanvasRenderMode, "Pelorin.CanvasRenderMode",
                   {{"ScreenSpace", 0}, {"WorldSpace", 1}});

PELORIN_CONTENT_NAME(pelorin::engine::Canvas, "Pelorin.Canvas");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace pelorin::engine {

class Canvas;

/// Where an interface element sits inside its parent's rect. It drives the local position of the
/// entity's Transform (x and y; z is left alone), so world positions of screen-space elements are
/// screen pixels and tweens may move elements through the Transform as well as through the anchored
/// position: a move made on the Transform is folded back into the anchored position at the next layout.
///
/// Units are canvas units: screen pixels divided by the canvas's scale factor.
class RectTransform final : public Component {
 public:
  /// Corners of the anchor box as fractions of the parent's rect: (0,0) bottom-left, (1,1) top-right.
  Vector2 GetAnchorMin() const { return _anchorMin; }
  Vector2 GetAnchorMax() const { return _anchorMax; }
  void SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Apply();
  }
  void SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Apply();
  }
  void SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Apply();
  }
  /// The point the element turns and scales about, as a fraction of its own rect.
  Vector2 GetPivot() const { return _pivot; }
  void SetPivot(Vector2 v) {
    _pivot = v;
    Apply();
  }
  /// Offset of the pivot from its reference point in the anchor box, canvas units.
  Vector2 GetAnchoredPosition() const;
  void SetAnchoredPosition(Vector2 v) {
    SyncFromTransform();
    _anchoredPosition = v;
    Apply();
  }
  /// What the rect adds to the anchor box's size, canvas units (the whole size when the anchors meet).
  Vector2 GetSizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Apply();
  }
  /// Sets the size by changing the size delta under the current anchors.
  void SetSize(Vector2 size);

  /// The element's rect in its own local space (the pivot at the origin), from the last layout.
  Rect GetRect() const;
  Vector2 GetSize() const { return GetRect().Size(); }
  /// The bounds of the element on the screen at the last layout, pixels from the bottom-left; empty
  /// for elements of world-space canvases.
  const Rect& GetScreenRect() const { return _screenRect; }
  /// Whether the last layout placed this element on a screen-space canvas.
  bool IsOnScreenCanvas() const { return _onScreenCanvas; }

  /// Converts a screen point to this element's local space; false for world-space canvases and for
  /// elements not laid out yet.
  bool ScreenPointToLocal(Vector2 screen, Vector2& local) const;

  /// Places the element in the given parent rect (the parent's local rect) and writes the Transform.
  /// Called by the interface system's layout walk.
  void Layout(const Rect& parentRect, bool onScreenCanvas);
  /// Makes this the root of a canvas: its rect is `size` about its pivot, and the Transform is left to
  /// the canvas (screen canvases) or to the level (world canvases).
  void SetRootSize(Vector2 size, bool onScreenCanvas) {
    _isRoot = true;
    _rootSize = size;
    _onScreenCanvas = onScreenCanvas;
  }
  /// Records the screen bounds found by the layout walk.
  void SetScreenRect(const Rect& r) { _screenRect = r; }

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  Vector2 ComputeSize() const;
  Vector2 ComputeLocalPosition() const;
  /// Folds a move made directly on the Transform since the last write into the anchored position.
  void SyncFromTransform();
  /// Writes the local position implied by the anchors into the Transform.
  void Apply();

  /// Fractions of the parent's rect.
  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  /// Fraction of its own rect.
  Vector2 _pivot{0.5f};
  /// Canvas units.
  Vector2 _anchoredPosition{0.0f};
  /// Canvas units.
  Vector2 _sizeDelta{100.0f};

  Rect _parentRect;
  Rect _screenRect;
  Vector2 _written{0.0f};
  bool _hasWritten = false;
  bool _onScreenCanvas = false;
  bool _isRoot = false;
  Vector2 _rootSize{0.0f};
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::RectTransform, "Pelorin.RectTransform");

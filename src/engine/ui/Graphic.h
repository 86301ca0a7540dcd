#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace pelorin::engine {

class RectTransform;
class UiDrawContext;

/// Something an interface element draws: a colour, an alpha and a rect to fill. Graphics draw in
/// hierarchy order (later ones on top) and, when they are raycast targets, catch the pointer.
class Graphic : public Behaviour {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float GetAlpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  /// A second colour multiplied in, kept apart so a button's press tint and a designer's colour
  /// tween don't overwrite each other.
  const Color& GetTint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }
  /// The colour drawn: colour times tint.
  Color GetDrawnColor() const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
  }
  /// Whether the pointer ray stops at this graphic.
  bool IsRaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool on) { _raycastTarget = on; }

  /// The rect transform on the same entity, or nullptr.
  RectTransform* GetRectTransform() const;

  /// Adds this graphic's quads for its local rect. Called once per frame while it is drawn.
  virtual void Populate(UiDrawContext& context, const Rect& rect) = 0;

  static void Reflect(TypeBuilder<Graphic>& t);

 private:
  /// 0..1 per channel.
  Color _color{1, 1, 1, 1};
  Color _tint{1, 1, 1, 1};
  bool _raycastTarget = true;
};

}  // namespace pelorin::engine

#pragma once
#include "engine/assets/Reflection.h"
#include "ui/UIAnim.h"

namespace pelorin::game {

/// Scales its own element: to `to` on Positive, back to `from` on Negative, on every axis.
class SizeUIAnim : public UIAnim {
 public:
  void Positive() override;
  void Negative() override;

  static void Reflect(engine::TypeBuilder<SizeUIAnim>& t) {
    t.Base<UIAnim>();
    PELORIN_FIELD(t, from);
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, _isRelative);
  }

  /// Scale factor Negative returns to.
  float from = 1.0f;
  /// Scale factor Positive goes to.
  float to = 0.9f;
  /// The end scale is the scale at the tween's start plus the value, on every axis.
  bool _isRelative = false;

 private:
  void ScaleTo(float value);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SizeUIAnim, "Qorra.UI.SizeUIAnim");

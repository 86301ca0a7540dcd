#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/UIAnim.h"

namespace pelorin::game {

/// Tints graphics: Positive tweens each of `targetGraphics` to `to` (or only its alpha), Negative back
/// to the colour it had when the component was created. With `isRelative`, `to` is added to that
/// colour, component by component, instead of replacing it.
class ColorUIAnim : public UIAnim {
 public:
  /// A file that leaves `targetGraphics` empty means every graphic of the hierarchy.
  void OnValidate() override;
  void OnCreate() override;
  void Positive() override;
  void Negative() override;

  static void Reflect(engine::TypeBuilder<ColorUIAnim>& t) {
    t.Base<UIAnim>();
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, isAlphaOnly);
    PELORIN_FIELD(t, isRelative);
    PELORIN_FIELD(t, targetGraphics);
    PELORIN_FIELD(t, originalColors);
  }

  /// The colour of the pressed (or hovered) look; 0..1 per channel.
  engine::Color to{0.0f, 0.0f, 0.0f, 0.7f};
  /// Only the alpha is tweened.
  bool isAlphaOnly = false;
  /// `to` is added to each graphic's original colour.
  bool isRelative = false;
  std::vector<engine::Ref<engine::Graphic>> targetGraphics;
  /// The colour of each of `targetGraphics` at creation, in list order.
  std::vector<engine::Color> originalColors;

 private:
  void TweenTo(engine::Graphic& graphic, const engine::Color& color);
  void FadeTo(engine::Graphic& graphic, float alpha);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ColorUIAnim, "Qorra.UI.ColorUIAnim");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/SmartScript.h"
#include "level/ColorGradient.h"
#include "level/Health.h"

namespace pelorin::game {

/// Shows one health on the interface slider of its own entity, tinting the fill along a gradient.
class HealthBar : public SmartScript {
 public:
  /// Follows the health's PointsChanged: slider value, then slider maximum (the value is clamped to
  /// the old maximum first), then the fill colour at the slider's normalised value.
  void UpdateSlider();

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<HealthBar>& t) {
    PELORIN_FIELD(t, targetHealth);
    PELORIN_FIELD(t, gradient);
    PELORIN_FIELD(t, fill);
  }

  /// The health shown.
  engine::Ref<Health> targetHealth;
  /// Fill colour by fullness, 0 (empty) to 1 (full).
  ColorGradient gradient;
  /// The image tinted by the gradient; may be none.
  engine::Ref<engine::Image> fill;

 private:
  void SetFillColor(float t);

  engine::Ref<engine::Slider> _slider;
  engine::Ref<Health> _subscribed;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HealthBar, "Qorra.Gameplay.HealthBar");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/SmartScript.h"
#include "level/ColorGradient.h"
#include "level/Health.h"

namespace Qorra::Gameplay {

/// Shows one health on the interface slider of its own entity, tinting the fill along a gradient.
class HealthBar : public Utilities::SmartScript {
 public:
  /// Follows the health's PointsChanged: slider value, then slider maximum (the value is clamped to
  /// the old maximum first), then the fill colour at the slider's normalised value.
  void UpdateSlider();

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  static void Reflect(Pelorin::TypeBuilder<HealthBar>& t) {
    t.Field("targetHealth", &HealthBar::targetHealth);
    t.Field("gradient", &HealthBar::gradient);
    t.Field("fill", &HealthBar::fill);
  }

  /// The health shown.
  Pelorin::Ref<Health> targetHealth;
  /// Fill colour by fullness, 0 (empty) to 1 (full).
  ColorGradient gradient;
  /// The image tinted by the gradient; may be none.
  Pelorin::Ref<Pelorin::Image> fill;

 private:
  void SetFillColor(float t);

  Pelorin::Ref<Pelorin::Slider> _slider;
  Pelorin::Ref<Health> _subscribed;
};

}  // namespace Qorra::Gameplay

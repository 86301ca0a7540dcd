/*
 * Bundles the reflected values of one scale tween; the transform arrives as an argument of Play
 * and is not stored here, so a single preset can serve many targets.
 */
#pragma once
#include "engine/assets/Reflection.h"
#include "engine/tween/Ease.h"
#include "presentation/AnimationSettingsBase.h"

namespace pelorin::game {

/// A uniform local-scale preset.
class Scale : public AnimationSettingsBase {
 public:
  engine::TweenRef Play(engine::Transform& target) const override;

  static void Reflect(engine::TypeBuilder<Scale>& t) {
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, duration);
    PELORIN_FIELD(t, ease);
    PELORIN_FIELD(t, isRelative);
  }

  float to = 1.0f;
  /// Seconds.
  float duration = 1.0f;
  engine::Ease ease = engine::Ease::Linear;
  bool isRelative = false;
};

}  // namespace pelorin::game

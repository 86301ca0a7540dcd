#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "presentation/AnimationSettingsBase.h"

namespace pelorin::game {

/// A world-position move preset.
class Move : public AnimationSettingsBase {
 public:
  engine::TweenRef Play(engine::Transform& target) const override;

  static void Reflect(engine::TypeBuilder<Move>& t) {
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, duration);
    PELORIN_FIELD(t, ease);
    PELORIN_FIELD(t, isRelative);
  }

  /// World position, or the offset from the start when relative.
  engine::Vector3 to{0.0f};
  /// Seconds.
  float duration = 1.0f;
  engine::Ease ease = engine::Ease::Linear;
  bool isRelative = true;
};

}  // namespace pelorin::game

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "presentation/AnimationSettingsBase.h"

namespace pelorin::game {

/// A rotation preset: world or local Euler angles, the shortest way round.
class Rotation : public AnimationSettingsBase {
 public:
  engine::TweenRef Play(engine::Transform& target) const override;

  static void Reflect(engine::TypeBuilder<Rotation>& t) {
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, duration);
    PELORIN_FIELD(t, ease);
    PELORIN_FIELD(t, isRelative);
    PELORIN_FIELD(t, isLocal);
  }

  /// Euler angles, degrees.
  engine::Vector3 to{0.0f};
  /// Seconds.
  float duration = 1.0f;
  engine::Ease ease = engine::Ease::Linear;
  bool isRelative = false;
  bool isLocal = false;
};

}  // namespace pelorin::game

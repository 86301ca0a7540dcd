#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "presentation/AnimationSettingsBase.h"
#include "engine/tween/Ease.h"

namespace Utilities {

/// A world-position move preset.
class Move : public AnimationSettingsBase {
 public:
  Pelorin::TweenRef Play(Pelorin::Transform& target) const override;

  static void Reflect(Pelorin::TypeBuilder<Move>& t) {
    t.Field("to", &Move::to);
    t.Field("duration", &Move::duration);
    t.Field("ease", &Move::ease);
    t.Field("isRelative", &Move::isRelative);
  }

  /// World position, or the offset from the start when relative.
  Pelorin::Vector3 to{0.0f};
  /// Seconds.
  float duration = 1.0f;
  Pelorin::Ease ease = Pelorin::Ease::Linear;
  bool isRelative = true;
};

}  // namespace Utilities

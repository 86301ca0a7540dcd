#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "presentation/AnimationSettingsBase.h"
#include "engine/tween/Ease.h"

namespace Utilities {

/// A rotation preset: world or local Euler angles, the shortest way round.
class Rotation : public AnimationSettingsBase {
 public:
  Pelorin::TweenRef Play(Pelorin::Transform& target) const override;

  static void Reflect(Pelorin::TypeBuilder<Rotation>& t) {
    t.Field("to", &Rotation::to);
    t.Field("duration", &Rotation::duration);
    t.Field("ease", &Rotation::ease);
    t.Field("isRelative", &Rotation::isRelative);
    t.Field("isLocal", &Rotation::isLocal);
  }

  /// Euler angles, degrees.
  Pelorin::Vector3 to{0.0f};
  /// Seconds.
  float duration = 1.0f;
  Pelorin::Ease ease = Pelorin::Ease::Linear;
  bool isRelative = false;
  bool isLocal = false;
};

}  // namespace Utilities

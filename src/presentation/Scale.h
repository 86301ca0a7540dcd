#pragma once
#include "engine/assets/Reflection.h"
#include "presentation/AnimationSettingsBase.h"
#include "engine/tween/Ease.h"

namespace Utilities {

/// A uniform local-scale preset.
class Scale : public AnimationSettingsBase {
 public:
  Pelorin::TweenRef Play(Pelorin::Transform& target) const override;

  static void Reflect(Pelorin::TypeBuilder<Scale>& t) {
    t.Field("to", &Scale::to);
    t.Field("duration", &Scale::duration);
    t.Field("ease", &Scale::ease);
    t.Field("isRelative", &Scale::isRelative);
  }

  float to = 1.0f;
  /// Seconds.
  float duration = 1.0f;
  Pelorin::Ease ease = Pelorin::Ease::Linear;
  bool isRelative = false;
};

}  // namespace Utilities

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Ease.h"

namespace Qorra::Animations {

/// The common part of the punch and shake presets.
struct TweenData {
  /// Seconds.
  float duration = 0.0f;
  /// Punch: scale change on each axis; shake: strength in world units.
  float amplitude = 0.0f;
  Pelorin::Ease ease = Pelorin::Ease::Unset;

  static void Reflect(Pelorin::TypeBuilder<TweenData>& t) {
    t.Field("duration", &TweenData::duration);
    t.Field("amplitude", &TweenData::amplitude);
    t.Field("ease", &TweenData::ease);
  }
};

}  // namespace Qorra::Animations

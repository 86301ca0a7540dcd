#pragma once
#include "engine/assets/Reflection.h"
#include "engine/tween/Ease.h"

namespace pelorin::game {

/// The common part of the punch and shake presets.
struct TweenData {
  /// Seconds.
  float duration = 0.0f;
  /// Punch: scale change on each axis; shake: strength in world units.
  float amplitude = 0.0f;
  engine::Ease ease = engine::Ease::Unset;

  static void Reflect(engine::TypeBuilder<TweenData>& t) {
    PELORIN_FIELD(t, duration);
    PELORIN_FIELD(t, amplitude);
    PELORIN_FIELD(t, ease);
  }
};

}  // namespace pelorin::game

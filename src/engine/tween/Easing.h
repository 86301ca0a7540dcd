#pragma once
#include "engine/tween/Ease.h"

namespace pelorin::engine {

/// The closed-form ease curves: progress t in [0, 1] to eased progress (0 at 0 and 1 at 1, except the
/// flash eases with an even count, which end where they began).
class Easing {
 public:
  /// Overshoot of the back eases.
  static constexpr float kBackOvershoot = 1.70158f;
  /// The ease that `Unset` stands for.
  static constexpr Ease kDefault = Ease::OutQuad;

  /// `amplitude` is the back eases' overshoot, the elastic eases' amplitude (below 1 counts as 1) and
  /// the flash eases' number of flashes; `period` is the elastic period in units of t (0: 0.3, or 0.45
  /// for InOutElastic). INTERNAL_Custom without a curve falls back to Linear.
  static float Evaluate(Ease ease, float t, float amplitude, float period = 0.0f);
  static float Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultAmplitude(ease)); }
  /// The amplitude an ease uses when none is given: the back overshoot, one flash, elastic amplitude 1.
  static float DefaultAmplitude(Ease ease);
};

}  // namespace pelorin::engine

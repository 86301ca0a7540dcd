#pragma once
#include "engine/assets/Reflection.h"

namespace Qorra::Animations {

/// A duration range shared by the animations that use duration-data mode.
class DurationData {
 public:
  /// Seconds, (minimum, maximum).
  Pelorin::FloatRange value{0.5f, 0.5f};

  const Pelorin::FloatRange& Value() const { return value; }

  static void Reflect(Pelorin::TypeBuilder<DurationData>& t) { t.Field("value", &DurationData::value); }
};

}  // namespace Qorra::Animations

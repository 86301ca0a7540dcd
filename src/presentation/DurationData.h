#pragma once
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// A duration range shared by the animations that use duration-data mode.
class DurationData {
 public:
  /// Seconds, (minimum, maximum).
  engine::FloatRange value{0.5f, 0.5f};

  const engine::FloatRange& Value() const { return value; }

  static void Reflect(engine::TypeBuilder<DurationData>& t) { PELORIN_FIELD(t, value); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DurationData, "Qorra.Animations.DurationData");

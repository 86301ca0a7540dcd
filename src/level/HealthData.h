#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// A maximum of hit points shared by every health that refers to it (resources/settings/<name>.json).
class HealthData {
 public:
  /// Hit points of a full health.
  std::int32_t maxPoints = 0;

  static void Reflect(engine::TypeBuilder<HealthData>& t) { PELORIN_FIELD(t, maxPoints); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HealthData, "Qorra.HealthData");

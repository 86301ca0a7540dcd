#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"

namespace Qorra {

/// A maximum of hit points shared by every health that refers to it (resources/settings/<name>.json).
class HealthData {
 public:
  /// Hit points of a full health.
  std::int32_t maxPoints = 0;

  static void Reflect(Pelorin::TypeBuilder<HealthData>& t) { t.Field("maxPoints", &HealthData::maxPoints); }
};

}  // namespace Qorra

#pragma once
#include <optional>
#include <string_view>

namespace pelorin::engine {

/// The kinds of haptic a phone offers, with the numbers content stores them as.
enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
};

/// "Selection", "LightImpact"...
std::string_view HapticTypeName(HapticType type);
std::optional<HapticType> HapticTypeFromName(std::string_view name);

}  // namespace pelorin::engine

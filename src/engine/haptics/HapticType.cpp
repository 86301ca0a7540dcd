/*
 * Converts haptic kinds to names and back through one table, in which a kind's enum number is its
 * index, so both must keep the same order.
 */
#include "engine/haptics/HapticType.h"

#include <array>

namespace pelorin::engine {

namespace {
constexpr std::array<std::string_view, 10> kNames = {"Selection",   "Success",      "Warning",     "Failure",
                                                     "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                                                     "SoftImpact",  "None"};
}

std::string_view HapticTypeName(HapticType type) {
  const auto i = static_cast<std::size_t>(type);
  // A negative value becomes a huge size_t, so this one bound covers both ends.
  return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::optional<HapticType> HapticTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<HapticType>(i);
  // An unknown name stays distinct from "None", which yields HapticType::None.
  return std::nullopt;
}

}  // namespace pelorin::engine

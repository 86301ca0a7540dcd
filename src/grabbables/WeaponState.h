#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Where a weapon is in its take-and-throw cycle.
enum class WeaponState : std::int32_t {
  None = 0,  ///< never taken
  Take = 1,  ///< taken: pulled, held, or thrown and still in the drop phase
  Drop = 2,  ///< the drop phase of the last throw is over
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::WeaponState, "Qorra.WeaponState", {{"None", 0}, {"Take", 1}, {"Drop", 2}});

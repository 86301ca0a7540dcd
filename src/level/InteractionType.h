#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Which physics callbacks a one-shot interactor listens to.
enum class InteractionType : std::int32_t {
  Trigger = 0,    ///< something entering its trigger
  Collision = 1,  ///< something touching its collider
  Both = 2,
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::InteractionType, "Qorra.InteractionType",
                   {{"Trigger", 0}, {"Collision", 1}, {"Both", 2}});

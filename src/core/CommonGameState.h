#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The state a scene's machine starts in.
enum class CommonGameState : std::int32_t { None = 0, Running = 1 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::CommonGameState, "Qorra.Core.CommonGameState", {{"None", 0}, {"Running", 1}});

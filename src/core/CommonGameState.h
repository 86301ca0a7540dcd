#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace Qorra::Core {

/// The state a scene's machine starts in.
enum class CommonGameState : std::int32_t { None = 0, Running = 1 };

}  // namespace Qorra::Core

PELORIN_ENUM_NAMES(Qorra::Core::CommonGameState, {{"None", 0}, {"Running", 1}});

#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// What a value label punches when its value changes.
enum class PunchMode : std::int32_t { Icon = 0, Label = 1, Both = 2, None = 3 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::PunchMode, "PunchMode", {{"Icon", 0}, {"Label", 1}, {"Both", 2}, {"None", 3}});

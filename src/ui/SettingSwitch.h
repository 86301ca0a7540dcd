#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The player's switches that the start screen offers.
enum class SettingSwitch : std::int32_t { Sound = 0, Vibration = 1 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::SettingSwitch, "SettingSwitch", {{"Sound", 0}, {"Vibration", 1}});

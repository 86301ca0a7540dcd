#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Which phase of the primary pointer a call of MyHook::Input reports.
enum class InputType : std::int32_t {
  None = 0,      ///< never sent
  SetPoint = 1,  ///< the frame the pointer goes down
  Aim = 2,       ///< every frame it is held, the frame of going down included
  Hook = 3,      ///< the frame it is released
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::InputType, "Player.InputType",
                   {{"None", 0}, {"SetPoint", 1}, {"Aim", 2}, {"Hook", 3}});

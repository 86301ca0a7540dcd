#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Which tick moves a follower or the camera zoom.
enum class UpdateType : std::int32_t {
  FrameTick = 0,      ///< each frame tick
  PhysicsTick = 1,    ///< each physics tick
  LateFrameTick = 2,  ///< each frame, after every frame tick
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::UpdateType, "Qorra.Common.UpdateType",
                   {{"FrameTick", 0}, {"PhysicsTick", 1}, {"LateFrameTick", 2}});

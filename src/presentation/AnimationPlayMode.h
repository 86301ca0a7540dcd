#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// When an animation starts itself.
enum class AnimationPlayMode : std::int32_t {
  PlayOnEnable = 0,  ///< whenever its component is enabled
  PlayByScript = 1,  ///< only when a call starts it
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::AnimationPlayMode, "Qorra.Animations.AnimationPlayMode",
                   {{"PlayOnEnable", 0}, {"PlayByScript", 1}});

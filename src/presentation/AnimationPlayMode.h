#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace Qorra::Animations {

/// When an animation starts itself.
enum class AnimationPlayMode : std::int32_t {
  PlayOnEnable = 0,  ///< whenever its component is enabled
  PlayByScript = 1,  ///< only when a call starts it
};

}  // namespace Qorra::Animations

PELORIN_ENUM_NAMES(Qorra::Animations::AnimationPlayMode, {{"PlayOnEnable", 0}, {"PlayByScript", 1}});

#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::engine {

/// A limb end an animator's IK pass can reach with.
enum class IKGoal : std::int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::IKGoal, "Pelorin.IKGoal",
                   {{"LeftFoot", 0}, {"RightFoot", 1}, {"LeftHand", 2}, {"RightHand", 3}});

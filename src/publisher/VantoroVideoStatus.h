/*
 * Defines the rewarded video results and the name table that ToString reads.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The outcome of a rewarded video.
enum class VantoroVideoStatus : std::int32_t {
  NONET = 0,
  NOREADY = 1,
  SUCCESS = 2,
  FAIL = 3,
  CANCEL = 4,
  SHOW = 5,
  CLOSE = 6
};

/// "NONET", "SUCCESS"...
std::string ToString(VantoroVideoStatus status);

}  // namespace pelorin::game

// The numbers repeat the enum's by hand; a value added only above would print as digits.
PELORIN_ENUM_NAMES(
    pelorin::game::VantoroVideoStatus, "VantoroVideoStatus",
    {{"NONET", 0}, {"NOREADY", 1}, {"SUCCESS", 2}, {"FAIL", 3}, {"CANCEL", 4}, {"SHOW", 5}, {"CLOSE", 6}});

#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/EnumNames.h"

/// The outcome of a rewarded video.
enum class VantoroVideoStatus : std::int32_t { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };

/// "NONET", "SUCCESS"...
std::string ToString(VantoroVideoStatus status);

PELORIN_ENUM_NAMES(VantoroVideoStatus, {{"NONET", 0}, {"NOREADY", 1}, {"SUCCESS", 2}, {"FAIL", 3}, {"CANCEL", 4}, {"SHOW", 5}, {"CLOSE", 6}});

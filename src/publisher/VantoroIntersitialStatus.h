#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

/// The outcome of an interstitial.
enum class VantoroIntersitialStatus : std::int32_t { SHOW = 0, FAIL = 1, CLOSE = 2 };

PELORIN_ENUM_NAMES(VantoroIntersitialStatus, {{"SHOW", 0}, {"FAIL", 1}, {"CLOSE", 2}});

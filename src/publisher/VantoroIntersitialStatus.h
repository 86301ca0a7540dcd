/*
 * Defines the interstitial results and their name table; the numbers stand in both, so change them
 * together.
 */
#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The outcome of an interstitial.
enum class VantoroIntersitialStatus : std::int32_t { SHOW = 0, FAIL = 1, CLOSE = 2 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::VantoroIntersitialStatus, "VantoroIntersitialStatus",
                   {{"SHOW", 0}, {"FAIL", 1}, {"CLOSE", 2}});

#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Which of the two interstitial test buttons a button is.
enum class IVNumber : std::int32_t { Inter1 = 0, Inter2 = 1 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::IVNumber, "IVNumber", {{"Inter1", 0}, {"Inter2", 1}});

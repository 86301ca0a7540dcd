#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Which pointer events of its button an interface animation plays on.
enum class UIEvent : std::int32_t {
  Click = 0,  ///< pressed (Positive) and released (Negative)
  Hover = 1,  ///< entered (Positive) and left (Negative)
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::UIEvent, "Qorra.UI.UIEvent", {{"Click", 0}, {"Hover", 1}});

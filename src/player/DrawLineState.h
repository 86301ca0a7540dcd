#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// Kept by the hand's controller and cleared by its Reset; nothing behaves by it.
enum class DrawLineState : std::int32_t { None = 0, Point = 1, Object = 2 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::DrawLineState, "Player.DrawLineState", {{"None", 0}, {"Point", 1}, {"Object", 2}});

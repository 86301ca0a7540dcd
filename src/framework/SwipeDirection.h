#pragma once
#include <cstdint>

namespace pelorin::game {

/// Which way a swipe went on the screen.
enum class SwipeDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace pelorin::game

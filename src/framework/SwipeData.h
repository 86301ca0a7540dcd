#pragma once
#include "engine/core/Math.h"
#include "framework/SwipeDirection.h"

namespace pelorin::game {

/// One detected swipe. `startPosition` is where the finger is now and `endPosition` where the stretch
/// began (the detector has always filled them that way round; listeners rely on `direction`).
struct SwipeData {
  engine::Vector2 startPosition{0.0f};
  engine::Vector2 endPosition{0.0f};
  SwipeDirection direction = SwipeDirection::Up;
};

}  // namespace pelorin::game

#pragma once
#include "engine/core/Math.h"
#include "framework/SwipeDirection.h"

/// One detected swipe. `startPosition` is where the finger is now and `endPosition` where the stretch
/// began (the detector has always filled them that way round; listeners rely on `direction`).
struct SwipeData {
  Pelorin::Vector2 startPosition{0.0f};
  Pelorin::Vector2 endPosition{0.0f};
  SwipeDirection direction = SwipeDirection::Up;
};

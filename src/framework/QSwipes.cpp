/*
 * Turns touch movement into swipe events. A touch that begins sets both positions to one point;
 * later movement or release updates the latest position and lets DetectSwipe measure the stretch
 * between them. When the stretch is long enough, the shared event is raised and the start moves up
 * to the latest position.
 */
#include "framework/QSwipes.h"

#include <cmath>

#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::QSwipes);

namespace pelorin::game {

engine::Event<SwipeData>& QSwipes::SwipeHappened() {
  static engine::Event<SwipeData> event;
  return event;
}

bool QSwipes::IsVerticalSwipe() const { return VerticalMovementDistance() > HorizontalMovementDistance(); }

float QSwipes::VerticalMovementDistance() const { return std::abs(fingerDownPosition.y - fingerUpPosition.y); }

float QSwipes::HorizontalMovementDistance() const { return std::abs(fingerDownPosition.x - fingerUpPosition.x); }

bool QSwipes::SwipeDistanceCheckMet() const {
  return VerticalMovementDistance() > minDistanceForSwipe || HorizontalMovementDistance() > minDistanceForSwipe;
}

void QSwipes::OnFrameTick() {
  // A copy: a listener may do anything, including things that feed the input.
  const std::vector<engine::Touch> touches = GetEngine().GetInput().Touches();
  for (const engine::Touch& touch : touches) {
    if (touch.phase == engine::TouchPhase::Began) {
      fingerUpPosition = touch.position;
      fingerDownPosition = touch.position;
    }
    if (!detectSwipeOnlyAfterRelease && touch.phase == engine::TouchPhase::Moved) {
      fingerDownPosition = touch.position;
      DetectSwipe();
    }
    if (touch.phase == engine::TouchPhase::Ended) {
      fingerDownPosition = touch.position;
      DetectSwipe();
    }
  }
}

void QSwipes::DetectSwipe() {
  const float dy = fingerDownPosition.y - fingerUpPosition.y;
  const float dx = fingerDownPosition.x - fingerUpPosition.x;
  SwipeDirection direction;
  // Equal distances count as horizontal, and y grows upwards. The direction is chosen before the
  // length test, but a short stretch returns without using it.
  if (IsVerticalSwipe()) direction = dy > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
  else direction = dx > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
  if (!SwipeDistanceCheckMet()) return;
  // Raised before the start moves, so a listener reading this detector still sees the stretch.
  // With a minimum of 10, moving from x 0 to 12 raises Right; 20 is then only 8 further and raises
  // nothing, while 23 raises again.
  SwipeHappened().Raise(SwipeData{fingerDownPosition, fingerUpPosition, direction});
  // The next stretch of a long drag starts here, so each stretch past the minimum raises one event.
  fingerUpPosition = fingerDownPosition;
}

}  // namespace pelorin::game

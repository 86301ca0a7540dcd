#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/SwipeData.h"

namespace pelorin::game {

/// Watches the touches each frame tick and raises SwipeHappened for every stretch of a drag longer than
/// `minDistanceForSwipe` along either axis (or only when the finger lifts, if so set).
class QSwipes : public engine::Behaviour {
 public:
  static void Reflect(engine::TypeBuilder<QSwipes>& t) {
    PELORIN_FIELD(t, detectSwipeOnlyAfterRelease);
    PELORIN_FIELD(t, minDistanceForSwipe);
    PELORIN_FIELD(t, fingerDownPosition);
    PELORIN_FIELD(t, fingerUpPosition);
  }

  /// One event shared by every detector; raised synchronously from the detector's frame tick.
  static engine::Event<SwipeData>& SwipeHappened();

  /// |dy| > |dx| of the current stretch.
  bool IsVerticalSwipe() const;
  float VerticalMovementDistance() const;
  float HorizontalMovementDistance() const;
  /// Either distance is strictly greater than minDistanceForSwipe.
  bool SwipeDistanceCheckMet() const;

  void OnFrameTick() override;

  bool detectSwipeOnlyAfterRelease = false;
  float minDistanceForSwipe = 10.0f;         ///< screen pixels
  engine::Vector2 fingerDownPosition{0.0f};  ///< latest position of the tracked touch, pixels
  engine::Vector2 fingerUpPosition{0.0f};    ///< where the current stretch began, pixels

 private:
  void DetectSwipe();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::QSwipes, "Qorra.Utilities.QSwipes");

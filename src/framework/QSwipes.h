#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/SwipeData.h"

namespace Qorra::Utilities {

/// Watches the touches each frame tick and raises SwipeHappened for every stretch of a drag longer than
/// `minDistanceForSwipe` along either axis (or only when the finger lifts, if so set).
class QSwipes : public Pelorin::Behaviour {
 public:
  static void Reflect(Pelorin::TypeBuilder<QSwipes>& t) {
    t.Field("detectSwipeOnlyAfterRelease", &QSwipes::detectSwipeOnlyAfterRelease);
    t.Field("minDistanceForSwipe", &QSwipes::minDistanceForSwipe);
    t.Field("fingerDownPosition", &QSwipes::fingerDownPosition);
    t.Field("fingerUpPosition", &QSwipes::fingerUpPosition);
  }

  /// One event shared by every detector; raised synchronously from the detector's frame tick.
  static Pelorin::Event<SwipeData>& SwipeHappened();

  /// |dy| > |dx| of the current stretch.
  bool IsVerticalSwipe() const;
  float VerticalMovementDistance() const;
  float HorizontalMovementDistance() const;
  /// Either distance is strictly greater than minDistanceForSwipe.
  bool SwipeDistanceCheckMet() const;

  void OnFrameTick() override;

  bool detectSwipeOnlyAfterRelease = false;
  float minDistanceForSwipe = 10.0f;              ///< screen pixels
  Pelorin::Vector2 fingerDownPosition{0.0f};      ///< latest position of the tracked touch, pixels
  Pelorin::Vector2 fingerUpPosition{0.0f};        ///< where the current stretch began, pixels

 private:
  void DetectSwipe();
};

}  // namespace Qorra::Utilities

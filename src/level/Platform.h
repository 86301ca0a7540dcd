#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A platform that travels a loop of points at GameplaySettings.PlatformSpeed: each frame tick it moves
/// towards the current goal, and once it is within reach (squared distance below 0.1) the next point is
/// the goal, the first again after the last. Points that are gone are passed over; with no points, or none
/// left, it stands still.
class Platform : public SmartScript {
 public:
  /// Squared distance (world units squared) at which a goal counts as reached.
  static constexpr float kReachedSqrDistance = 0.1f;

  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<Platform>& t) {
    PELORIN_FIELD(t, _pathPoints);
    PELORIN_FIELD(t, _pathPointsId);
  }

  /// The loop, in travel order.
  std::vector<engine::Ref<engine::Transform>> _pathPoints;
  /// Index of the current goal in `_pathPoints`.
  std::int32_t _pathPointsId = 0;

 private:
  void NextPoint();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Platform, "Enviroment.Platform");

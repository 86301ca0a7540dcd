#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Moves its entity through the world along a direction at a steady speed while `canMove`.
class AxisMover : public SmartScript {
 public:
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<AxisMover>& t) {
    PELORIN_FIELD(t, _speed);
    PELORIN_FIELD(t, _axis);
    PELORIN_FIELD(t, canMove);
  }

  /// World units per second, times the length of `_axis`.
  float _speed = 0.0f;
  /// The world direction of travel (not normalised: its length scales the speed).
  engine::Vector3 _axis{0.0f};
  /// Other code stops and restarts the mover with this.
  bool canMove = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AxisMover, "Qorra.AxisMover");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Gives its rigidbody a random kick at start: an impulse force and an impulse torque, each a random
/// point in a box of its half-size, scaled per axis.
class RandomForcesApplier : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomForcesApplier>& t) {
    PELORIN_FIELD(t, _forceRange);
    PELORIN_FIELD(t, _forceAxes);
    PELORIN_FIELD(t, _torqueRange);
    // Two underscores in the files; a C++ name may not start with them.
    t.Field("__torqueAxes", &RandomForcesApplier::_torqueAxes);
  }

  /// Newton seconds: half-size of the box the force is drawn from.
  float _forceRange = 0.0f;
  /// Per-axis scale of the drawn force (0 leaves an axis out).
  engine::Vector3 _forceAxes{1.0f};
  /// Newton metre seconds: half-size of the box the torque is drawn from.
  float _torqueRange = 0.0f;
  /// Per-axis scale of the drawn torque.
  engine::Vector3 _torqueAxes{1.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomForcesApplier, "Qorra.Gameplay.RandomForcesApplier");

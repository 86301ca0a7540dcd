#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Turns its entity about its own axes at start by random angles: a point in a box of half-size
/// `_amplitude` degrees, scaled per axis.
class RandomRotationApplier : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomRotationApplier>& t) {
    PELORIN_FIELD(t, _amplitude);
    PELORIN_FIELD(t, _axes);
  }

  /// Degrees.
  float _amplitude = 0.0f;
  /// Per-axis scale of the drawn angles.
  engine::Vector3 _axes{1.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomRotationApplier, "Qorra.Gameplay.RandomRotationApplier");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Shifts its entity at start by a random point in a box of half-size `_amplitude`, scaled per axis.
class RandomSwiftApplier : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomSwiftApplier>& t) {
    PELORIN_FIELD(t, _amplitude);
    PELORIN_FIELD(t, _axes);
  }

  /// World units.
  float _amplitude = 0.0f;
  /// Per-axis scale of the drawn shift.
  engine::Vector3 _axes{1.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomSwiftApplier, "Qorra.Gameplay.RandomSwiftApplier");

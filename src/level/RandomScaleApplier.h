#pragma once
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Scales its entity at start by a drawn factor: its own local scale, or a unit scale.
class RandomScaleApplier : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<RandomScaleApplier>& t) {
    PELORIN_FIELD(t, _scaleRange);
    PELORIN_FIELD(t, _isRelative);
  }

  /// The factor, drawn uniformly.
  engine::FloatRange _scaleRange;
  /// Multiply the current local scale instead of (1, 1, 1).
  bool _isRelative = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomScaleApplier, "Qorra.Gameplay.RandomScaleApplier");

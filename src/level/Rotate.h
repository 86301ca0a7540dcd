#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Turns its entity about its own backward axis by a fixed angle every frame tick: the spin follows
/// the frame rate, not the clock.
class Rotate : public SmartScript {
 public:
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<Rotate>& t) { PELORIN_FIELD(t, speed); }

  /// Degrees per frame.
  float speed = 2.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Rotate, "Rotate");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/Button3D.h"

namespace pelorin::game {

/// A platform that slides out of the way, once, when its button goes down: its world x is tweened to
/// -`_moveDelta` (a coordinate, not an offset) over GameplaySettings.MoveTime.
class Platform3D : public SmartScript {
 public:
  static constexpr const char* kNoButton = "Platform3D: no button is set on ";

  /// Stops listening to the button and slides away.
  void Backward();

  /// Listens to the button's OnDown.
  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<Platform3D>& t) {
    PELORIN_FIELD(t, _moveDelta);
    PELORIN_FIELD(t, _button3D);
    t.Method("Backward", &Platform3D::Backward);
  }

  /// World units: the world x the platform slides to is minus this.
  float _moveDelta = 1.0f;
  /// The button that sends it away.
  engine::Ref<Button3D> _button3D;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Platform3D, "Enviroment.Platform3D");

#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A floor button that a box presses for good: the first box to enter its trigger sends it down; later
/// boxes only add to the count, and leaving does nothing. Down and Up tween the button's world y to
/// -`_moveDelta` and +`_moveDelta` (coordinates, not offsets) over GameplaySettings.MoveTime.
class Button3D : public SmartScript {
 public:
  /// Raised by Down.
  engine::Event<> OnDown;
  /// Raised by Up.
  engine::Event<> OnUp;

  std::int32_t Objects() const { return _objects; }

  /// Tweens the world y to -`_moveDelta` and raises OnDown.
  void Down();
  /// Tweens the world y to +`_moveDelta` and raises OnUp. Nothing in the game calls it.
  void Up();

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<Button3D>& t) {
    PELORIN_FIELD(t, _moveDelta);
    PELORIN_FIELD(t, _objects);
    t.Method("Down", &Button3D::Down);
    t.Method("Up", &Button3D::Up);
  }

  /// World units: the world y of the button down is minus this, up plus this.
  float _moveDelta = 0.1f;

 private:
  void MoveY(float y);

  /// Boxes that have entered; never decreases.
  std::int32_t _objects = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Button3D, "Enviroment.Button3D");

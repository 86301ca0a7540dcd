#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks a bullet template and flies it: from its start the rigidbody on its entity moves at `_velocity`
/// without gravity. The first thing it strikes ends it: the player on the player layer loses the level
/// (unless the game is finished), anything else just takes the hit; either way the bullet goes away. One
/// that strikes nothing goes away after `_lifetime`.
class Bullet : public SmartScript {
 public:
  bool HasHit() const { return _hasHit; }

  void OnStart() override;
  void OnContact(const engine::Contact& contact) override;

  static void Reflect(engine::TypeBuilder<Bullet>& t) {
    PELORIN_FIELD(t, _velocity);
    PELORIN_FIELD(t, _lifetime);
  }

  /// World units per second, in world axes (spawners clone bullets unturned).
  engine::Vector3 _velocity{0.0f, 0.0f, 0.0f};
  /// Seconds of scaled time before a bullet that hit nothing goes away; 0 keeps it.
  float _lifetime = 5.0f;

 private:
  engine::Ref<engine::Rigidbody> _body;
  bool _hasHit = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Bullet, "Bullet");

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "framework/SmartScript.h"
#include "grabbables/InputToOutputRange.h"

namespace pelorin::game {

/// A pane that shatters when a weapon flies into its trigger: the pane stops blocking, the prepared shards
/// under `_dust` are set free and blown away from the weapon (harder the faster it flew), and the window is
/// gone. The effect and sound of the break live under `_dust` and start as it is switched on. Anything else
/// that enters (the agent, an enemy's body) leaves it whole. It shatters once, however many weapons enter
/// in the same step.
class DestructableWindow : public SmartScript {
 public:
  /// The weapon's speed to the shards' explosion force.
  using InputToOutputRange = game::InputToOutputRange;

  bool IsBroken() const { return _broken; }

  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<DestructableWindow>& t) {
    PELORIN_FIELD(t, _collider);
    PELORIN_FIELD(t, _dust);
    PELORIN_FIELD(t, _playerVelocityToExplosiveForce);
  }

  /// The collider that blocks while the pane is whole.
  engine::Ref<engine::Collider> _collider;
  /// Switched off until the break; parent of the shard bodies (and the break's effect and sound).
  engine::Ref<engine::Entity> _dust;
  /// World units per second of the weapon to the shards' explosion force.
  InputToOutputRange _playerVelocityToExplosiveForce;

 private:
  bool _broken = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DestructableWindow, "Qorra.DestructableWindow");

#pragma once
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Throws a group of rigidbodies apart each time it is enabled: every body on its entity and its
/// active descendants gets a blast from the origin, its force and radius drawn for that body from the
/// ranges. The blast goes off on the next physics tick, before the world steps, when the bodies
/// switched on with the group have joined the world.
class ExplosionForceApplier : public SmartScript {
 public:
  void OnEnable() override;
  void OnPhysicsTick() override;

  static void Reflect(engine::TypeBuilder<ExplosionForceApplier>& t) {
    PELORIN_FIELD(t, _force);
    PELORIN_FIELD(t, _radius);
    PELORIN_FIELD(t, _upwardsModifier);
    PELORIN_FIELD(t, _origin);
    PELORIN_FIELD(t, _showGizmoo);
  }

  /// Range of the blast's force at its centre, newtons.
  engine::FloatRange _force;
  /// Range of the blast's radius, world units; 0 means no falloff.
  engine::FloatRange _radius;
  /// How far below the origin the blast is centred, world units, so it lifts.
  float _upwardsModifier = 0.0f;
  /// The blast's centre; its own transform when empty (and from then on).
  engine::Ref<engine::Transform> _origin;
  /// Editor drawing of the mean radius; nothing at run time.
  bool _showGizmoo = true;

 private:
  void Explode();

  bool _pending = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ExplosionForceApplier, "Qorra.ExplosionForceApplier");

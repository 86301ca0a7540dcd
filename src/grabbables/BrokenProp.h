#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SmartScript.h"
#include "grabbables/InputToOutputRange.h"

namespace pelorin::game {

/// A fixed prop that the hook shatters in one shot (a Prop of kind BrokenProp): its prepared pieces
/// fly apart, its effect plays, and the prop is gone.
class BrokenProp : public SmartScript {
 public:
  /// Shatters the prop: the pieces under `_dust` are freed and blown away from the player, the destroy
  /// effect plays and the prop's entity is destroyed.
  void Broke();

  static void Reflect(engine::TypeBuilder<BrokenProp>& t);

  /// Parent of the piece bodies, switched off until the prop shatters.
  engine::Ref<engine::Transform> _dust;
  engine::Ref<engine::ParticleSystem> _destroyEffect;
  /// `_power` to the pieces' explosion force.
  InputToOutputRange _weaponVelocityToExplosiveForce;
  /// The strength of the blow, fed to the range above.
  float _power = 1.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::BrokenProp, "BrokenProp");

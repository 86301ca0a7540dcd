#include "level/ExplosionForceApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ExplosionForceApplier);

namespace pelorin::game {

void ExplosionForceApplier::OnEnable() {
  if (!_origin) _origin = &GetTransform();
  // The group is switched on parent first, so its bodies join the world after this call.
  _pending = true;
}

void ExplosionForceApplier::OnPhysicsTick() {
  if (!_pending) return;
  _pending = false;
  Explode();
}

void ExplosionForceApplier::Explode() {
  if (!_origin) _origin = &GetTransform();
  const engine::Vector3 centre = _origin->GetPosition();
  for (engine::Rigidbody* body : ChildrenGets<engine::Rigidbody>()) {
    const float force = QMath::Random(_force.min, _force.max);
    const float radius = QMath::Random(_radius.min, _radius.max);
    body->AddExplosionForce(force, centre, radius, _upwardsModifier);
  }
}

}  // namespace pelorin::game

#include "enemies/Bullet.h"

#include "core/GameStateMachine.h"
#include "enemies/EnemyBase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Bullet);

namespace pelorin::game {

void Bullet::OnStart() {
  _body = Get<engine::Rigidbody>();
  if (engine::Rigidbody* body = _body.Get()) {
    body->SetUseGravity(false);
    body->SetVelocity(_velocity);
  }
  if (_lifetime > 0.0f) GetEngine().Destroy(GetEntity(), _lifetime);
}

void Bullet::OnContact(const engine::Contact& contact) {
  // Two colliders met in one step: the first ends the bullet, the rest find it spent.
  if (_hasHit) return;
  _hasHit = true;
  EnemyBase::HurtPlayer(contact, CommonLazyFacade::_stateMachine());
  GetEngine().Destroy(GetEntity());
}

}  // namespace pelorin::game

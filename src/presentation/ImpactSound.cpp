/*
 * A throw ends in one of two ways: OnContact meets a hard enough hit, or OnFrameTick's scaled
 * clock reaches `_timeout`; both destroy the component.
 */
#include "presentation/ImpactSound.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ImpactSound);

namespace pelorin::game {

void ImpactSound::OnContact(const engine::Contact& contact) {
  // Direction is ignored: a relative velocity of (2, 2, 1) has length 3 and passes a `_minSpeed`
  // of 3.
  if (glm::length(contact.relativeVelocity) < _minSpeed) return;
  if (_player && _player->IsActiveAndEnabled()) _player->Play();
  if (_sparks && _sparks->GetEntity().IsActiveInHierarchy()) {
    const engine::Vector3 at = contact.points.empty() ? GetTransform().GetPosition() : contact.points.front().point;
    _sparks->GetTransform().SetPosition(at);
    _sparks->Emit(_sparkCount);
  }
  // One sound a throw: the tumble that follows is not another hit.
  SetEnabled(false);
  GetEngine().Destroy(*this);
}

void ImpactSound::OnFrameTick() {
  _age += GetEngine().GetTime().DeltaTime();
  if (_age >= _timeout) GetEngine().Destroy(*this);
}

}  // namespace pelorin::game

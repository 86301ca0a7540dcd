/*
 * Limits how fast and how far a ragdoll part can move, using the body and local position taken in
 * OnStart.
 */
#include "player/RagdollAntiStretch.h"

#include "core/GameplaySettings.h"
#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RagdollAntiStretch);

namespace pelorin::game {

void RagdollAntiStretch::OnStart() {
  _startPosition = GetTransform().GetLocalPosition();
  _rb = engine::Ref<engine::Rigidbody>(Get<engine::Rigidbody>());
}

void RagdollAntiStretch::OnPhysicsTick() {
  engine::Rigidbody* body = _rb.Get();
  const GameplaySettings* settings = GameplaySettings::Instance();
  if (!body || !settings) return;
  const engine::Vector3 velocity = body->GetVelocity();
  // Scaling the whole vector keeps its direction: with a limit of 10 and a factor of 0.5, speed 30
  // becomes 15, then 7.5 a tick later.
  if (glm::length(velocity) > settings->maxPartsVelocity) body->SetVelocity(velocity * settings->partSlowDownFactor);
}

void RagdollAntiStretch::OnLateFrameTick() { GetTransform().SetLocalPosition(_startPosition); }

}  // namespace pelorin::game

/*
 * Takes the rigidbody once at start, then brakes it in each physics tick that finds it over the
 * speed limit. The settings are fetched anew every tick.
 */
#include "level/LimitRigidbodyVelocity.h"

#include <glm/geometric.hpp>

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/cable/Cable.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LimitRigidbodyVelocity);

namespace pelorin::game {

void LimitRigidbodyVelocity::OnStart() {
  _rigidbody = engine::Ref<engine::Rigidbody>(Get<engine::Rigidbody>());
  // Says which cable the part is likely tied to when a level's parts misbehave.
  if (const auto* solver = Find<engine::Cable>()) GetEngine().GetLog().Info(solver->GetEntity().GetName());
}

void LimitRigidbodyVelocity::OnPhysicsTick() {
  const auto* settings = SettingsFacade::gameData();
  if (!_rigidbody || !settings) return;
  const engine::Vector3 velocity = _rigidbody->GetVelocity();
  // The speed is scaled, not cut to the limit: with a limit of 10 and a factor of 0.9, 12 becomes
  // 10.8, then 9.72 on the next tick if nothing else changes it.
  if (glm::length(velocity) > settings->maxPartsVelocity)
    _rigidbody->SetVelocity(velocity * settings->partSlowDownFactor);
}

}  // namespace pelorin::game

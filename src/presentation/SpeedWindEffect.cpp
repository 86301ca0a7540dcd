/*
 * Takes the entity's particle system at start and destroys the entity, this component included,
 * when the game-finish callback arrives.
 */
#include "presentation/SpeedWindEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SpeedWindEffect);

namespace pelorin::game {

void SpeedWindEffect::OnStart() {
  _particleSystem = engine::Ref<engine::ParticleSystem>(Get<engine::ParticleSystem>());
}

void SpeedWindEffect::OnGameFinish() { GetEngine().Destroy(GetEntity()); }

}  // namespace pelorin::game

#include "presentation/FXRenderTextureParticle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FXRenderTextureParticle);

namespace pelorin::game {

void FXRenderTextureParticle::OnEnable() {
  // A particle system plays when it first starts only; an effect played again has to start over.
  for (engine::ParticleSystem* system : ChildrenGets<engine::ParticleSystem>())
    if (system->_playOnAwake) system->Restart();
}

}  // namespace pelorin::game

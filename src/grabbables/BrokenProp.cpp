#include "grabbables/BrokenProp.h"

#include "grabbables/Shatter.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(BrokenProp);

using Qorra::Utilities::GameplaySugar;

void BrokenProp::Reflect(Pelorin::TypeBuilder<BrokenProp>& t) {
  t.Field("_dust", &BrokenProp::_dust);
  t.Field("_destroyEffect", &BrokenProp::_destroyEffect);
  t.Field("_weaponVelocityToExplosiveForce", &BrokenProp::_weaponVelocityToExplosiveForce);
  t.Field("_power", &BrokenProp::_power);
  t.Method("Broke", &BrokenProp::Broke);
}

void BrokenProp::Broke() {
  const auto* settings = Qorra::Utilities::SettingsFacade::gameData();
  const float radius = settings ? settings->playerExplosiveRadius : 0.0f;
  const float partDestroyTime = settings ? settings->partDestroyTime : 0.0f;
  const float effectDelay = settings ? settings->ParticleDestrpyDelay : 0.0f;
  Pelorin::Engine& engine = GetEngine();
  const Pelorin::Vector3 position = GetTransform().GetPosition();

  // The pieces are blown away from the player: the blast sits on the player's side of the prop, half the
  // blast radius away, so every piece of the prop is within its reach and none flies back at the agent.
  // (Taking the difference of the two positions itself as the centre would put the blast near the world's
  // origin, out of reach of most pieces.)
  Pelorin::Vector3 centre = position;
  if (const Qorra::Player* player = Qorra::CommonGameplayFacade::_player()) {
    const Pelorin::Vector3 direction = position - player->GetTransform().GetPosition();
    const float length = glm::length(direction);
    if (length > 0.0f) centre = position - direction / length * (radius * 0.5f);
  }

  if (_dust)
    Qorra::Shatter::ScatterPieces(_dust->GetEntity(), _weaponVelocityToExplosiveForce.InputToOutput(_power), centre,
                                  radius, partDestroyTime, true);
  if (_destroyEffect) Qorra::Shatter::ReleaseEffect(*_destroyEffect, effectDelay);
  engine.Destroy(GetEntity());
}

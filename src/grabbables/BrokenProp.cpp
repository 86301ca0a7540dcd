#include "grabbables/BrokenProp.h"

#include "grabbables/Shatter.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"
#include "framework/PlayerColliderMark.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::BrokenProp);

namespace pelorin::game {

void BrokenProp::Reflect(engine::TypeBuilder<BrokenProp>& t) {
  PELORIN_FIELD(t, _dust);
  PELORIN_FIELD(t, _destroyEffect);
  PELORIN_FIELD(t, _weaponVelocityToExplosiveForce);
  PELORIN_FIELD(t, _power);
  t.Method("Broke", &BrokenProp::Broke);
}

namespace {

// The player unit, reached through the collider marks it fills at its creation: a prop sits on a lower
// floor than the player and knows it only as a component with a position.
const engine::Component* ScenePlayer() {
  for (const PlayerColliderMark* mark : ComponentQueries::Finds<PlayerColliderMark>())
    if (const engine::Component* player = mark->GetPlayer<engine::Component>()) return player;
  return nullptr;
}

}  // namespace

void BrokenProp::Broke() {
  const auto* settings = SettingsFacade::gameData();
  const float radius = settings ? settings->playerExplosiveRadius : 0.0f;
  const float partDestroyTime = settings ? settings->partDestroyTime : 0.0f;
  const float effectDelay = settings ? settings->ParticleDestrpyDelay : 0.0f;
  engine::Engine& engine = GetEngine();
  const engine::Vector3 position = GetTransform().GetPosition();

  // The pieces are blown away from the player: the blast sits on the player's side of the prop, half the
  // blast radius away, so every piece of the prop is within its reach and none flies back at the agent.
  // (Taking the difference of the two positions itself as the centre would put the blast near the world's
  // origin, out of reach of most pieces.)
  engine::Vector3 centre = position;
  if (const engine::Component* player = ScenePlayer()) {
    const engine::Vector3 direction = position - player->GetTransform().GetPosition();
    const float length = glm::length(direction);
    if (length > 0.0f) centre = position - direction / length * (radius * 0.5f);
  }

  if (_dust)
    Shatter::ScatterPieces(_dust->GetEntity(), _weaponVelocityToExplosiveForce.InputToOutput(_power), centre, radius,
                           partDestroyTime, true);
  if (_destroyEffect) Shatter::ReleaseEffect(*_destroyEffect, effectDelay);
  engine.Destroy(GetEntity());
}

}  // namespace pelorin::game

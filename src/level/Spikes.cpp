/*
 * Turns a touch of the player's body into effects and a hit on the player unit. The trigger and
 * contact callbacks both feed Touched, which drops absent entities, other layers and a finished
 * game before it calls Do. Do repeats none of these checks, so a direct call to it goes through in
 * any game state.
 */
#include "level/Spikes.h"

#include "core/GameStateMachine.h"
#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/PlayerColliderMark.h"
#include "framework/QTime.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Spikes);

namespace pelorin::game {

namespace {

// The unit the touched body belongs to: the one its collider mark names (the mark may sit on an ancestor
// of a hand's collider), else the scene's.
Player* PlayerOf(const engine::Entity& body) {
  // A mark that names no player falls through to the scene's player, just as a missing mark does.
  if (const auto* mark = ComponentQueries::ParentGet<PlayerColliderMark>(body))
    if (Player* player = mark->GetPlayer()) return player;
  return CommonGameplayFacade::_player();
}

}  // namespace

void Spikes::OnTriggerEnter(engine::Collider& other) { Touched(&other.GetEntity()); }

void Spikes::OnContact(const engine::Contact& contact) { Touched(contact.entity.Get()); }

void Spikes::Touched(engine::Entity* other) {
  if (!engine::IsPresent(other)) return;
  const auto* settings = SettingsFacade::gameData();
  // Without settings the player's layer is unknown, so no touch counts.
  if (!settings || other->GetLayer() != settings->PlayerLayerID) return;
  // With no state machine the touch counts as if the game were still running.
  if (const auto* machine = CommonLazyFacade::_stateMachine(); machine && machine->IsGameFinished()) return;
  Do(*other);
}

void Spikes::Do(engine::Entity& other) {
  Player* player = PlayerOf(other);
  if (player)
    if (engine::ParticleSystem* blood = player->BloodEffect()) {
      blood->GetTransform().SetPosition(other.GetTransform().GetPosition());
      blood->Play();
    }
  QTime::SlowMo();
  if (_impactEffect) _impactEffect->SetActive(true);
  // Slow motion and the impact effect have already started here, so a missing player skips only
  // the blood and the damage.
  if (!player) {
    engine::LogError(kNoPlayer + GetEntity().GetName() + "!");
    return;
  }
  player->ApplyDamage();
}

}  // namespace pelorin::game

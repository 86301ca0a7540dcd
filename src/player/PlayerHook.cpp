/*
 * Starts as the base hook does, then retargets to the player; without one, the target from the
 * file stays.
 */
#include "player/PlayerHook.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/CommonGameplayFacade.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::PlayerHook);

namespace pelorin::game {

void PlayerHook::OnStart() {
  TransformHook::OnStart();
  if (Player* player = CommonGameplayFacade::_player()) SetTarget(&player->GetTransform());
}

}  // namespace pelorin::game

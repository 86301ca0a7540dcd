/*
 * Filters trigger entries down to the player and writes a configured active flag to the target.
 */
#include "level/SetActivityOnPlayerEnter.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SetActivityOnPlayerEnter);

namespace pelorin::game {

void SetActivityOnPlayerEnter::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetEntity().GetComponent<Player>()) return;
  // Checked after the player test, so an empty target is reported only when the player enters.
  if (!_target) {
    engine::LogError("SetActivityOnPlayerEnter on " + GetEntity().GetName() + " has no _target to switch");
    return;
  }
  // Sets a fixed value rather than toggling, so a second entry repeats the same state.
  _target->SetActive(_activityStateOnPlayerEnter);
}

}  // namespace pelorin::game

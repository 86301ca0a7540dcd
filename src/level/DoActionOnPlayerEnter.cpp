/*
 * Filters trigger entries down to the player's and raises the wired event for those that count.
 */
#include "level/DoActionOnPlayerEnter.h"

#include "engine/assets/ComponentRegistry.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DoActionOnPlayerEnter);

namespace pelorin::game {

void DoActionOnPlayerEnter::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetEntity().GetComponent<Player>()) return;
  if (_once && _playerEntersCount > 0) return;
  // Counted before the event, so handlers read a count that includes this entry and a nested entry
  // is refused under `_once`.
  ++_playerEntersCount;
  _action.Raise();
}

}  // namespace pelorin::game

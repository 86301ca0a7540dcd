/*
 * Switches its entity off when the moment reported by a game-state callback equals the configured
 * one.
 */
#include "core/SwitchOff.h"

#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SwitchOff);

namespace pelorin::game {

void SwitchOff::SwitchAt(GameState occasion) {
  if (occasion == _on) GameplaySugar::Off(&GetEntity());
}

}  // namespace pelorin::game

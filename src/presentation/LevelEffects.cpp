/*
 * Answers the win and lose callbacks by activating the matching scene entity; an unset effect is
 * skipped.
 */
#include "presentation/LevelEffects.h"

#include "engine/assets/ComponentRegistry.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LevelEffects);

namespace pelorin::game {

void LevelEffects::OnGameWin() {
  if (_winEffect) _winEffect->SetActive(true);
}

void LevelEffects::OnGameLose() {
  if (_loseEffect) _loseEffect->SetActive(true);
}

}  // namespace pelorin::game

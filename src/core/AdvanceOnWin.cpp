/*
 * Answers a win by scheduling a delayed load of the next level's scene.
 */
#include "core/AdvanceOnWin.h"

#include "core/Level.h"
#include "core/SceneLoader.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AdvanceOnWin);

namespace pelorin::game {

void AdvanceOnWin::OnGameWin() {
  GameplaySugar::AfterCall(_delay, [] {
    // Looked up when the delay ends; if either is gone by then, nothing loads.
    Level* level = CommonGameplayFacade::_level();
    SceneLoader* loader = CommonLazyFacade::_sceneLoader();
    if (level && loader) loader->LoadLevel(level->GetNextSceneNumber());
  });
}

}  // namespace pelorin::game

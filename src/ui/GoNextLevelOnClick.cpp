/*
 * Asks the current level for the next scene number and hands it to the scene loader.
 */
#include "ui/GoNextLevelOnClick.h"

#include "core/Level.h"
#include "core/SceneLoader.h"
#include "engine/core/Log.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GoNextLevelOnClick);

namespace pelorin::game {

void GoNextLevelOnClick::LoadNextLevel() {
  const Level* level = CommonGameplayFacade::_level();
  if (!level) {
    engine::LogError("GoNextLevelOnClick: no level in the scene to go on from");
    return;
  }
  // A missing scene loader ends this quietly, with no load and no log line.
  if (SceneLoader* loader = CommonLazyFacade::_sceneLoader()) loader->LoadLevel(level->GetNextSceneNumber());
}

}  // namespace pelorin::game

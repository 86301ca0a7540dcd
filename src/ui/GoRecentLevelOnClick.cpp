/*
 * Reads the last scene number from the progress database on each click and has the scene loader
 * load it; if either is missing, nothing happens.
 */
#include "ui/GoRecentLevelOnClick.h"

#include "core/GameProgressionDatabase.h"
#include "core/SceneLoader.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GoRecentLevelOnClick);

namespace pelorin::game {

void GoRecentLevelOnClick::OnClick() {
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  SceneLoader* loader = CommonLazyFacade::_sceneLoader();
  if (db && loader) loader->LoadLevel(db->LastSceneNumber.Value());
}

}  // namespace pelorin::game

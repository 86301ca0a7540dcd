/*
 * Hands the configured level number to the scene loader; without a loader the click does nothing.
 */
#include "ui/LoadLevelOnClick.h"

#include "core/SceneLoader.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LoadLevelOnClick);

namespace pelorin::game {

void LoadLevelOnClick::OnClick() {
  if (SceneLoader* loader = CommonLazyFacade::_sceneLoader()) loader->LoadLevel(levelNumber);
}

}  // namespace pelorin::game

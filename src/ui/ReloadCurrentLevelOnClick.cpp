/*
 * Fills in the finish screen's LoadScene step with a reload through the scene loader; without one,
 * nothing happens.
 */
#include "ui/ReloadCurrentLevelOnClick.h"

#include "core/SceneLoader.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ReloadCurrentLevelOnClick);

namespace pelorin::game {

void ReloadCurrentLevelOnClick::LoadScene() {
  if (SceneLoader* loader = CommonLazyFacade::_sceneLoader()) loader->ReloadCurrentScene();
}

}  // namespace pelorin::game

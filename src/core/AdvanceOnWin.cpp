#include "core/AdvanceOnWin.h"

#include "core/Level.h"
#include "core/SceneLoader.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::Gameplay::AdvanceOnWin);

namespace Qorra::Gameplay {

void AdvanceOnWin::OnGameWin() {
  Utilities::GameplaySugar::AfterCall(_delay, [] {
    Level* level = CommonGameplayFacade::_level();
    Core::SceneLoader* loader = CommonLazyFacade::_sceneLoader();
    if (level && loader) loader->LoadLevel(level->GetNextSceneNumber());
  });
}

}  // namespace Qorra::Gameplay

#include "core/SceneTransitionAnimations.h"

#include "core/CoreSettingsAccess.h"
#include "core/GameStateMachine.h"
#include "core/SceneLoading.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::SceneTransitionAnimations);

namespace Qorra {

void SceneTransitionAnimations::OnStart() {
  if (auto* machine = CommonLazyFacade::_stateMachine())
    machine->On<Core::SceneLoading>([this] { FadeOut(); }, {}, Pelorin::Ref<Pelorin::Object>(this));
}

void SceneTransitionAnimations::FadeOut() {
  Utilities::GameplaySugar::On(_fadeOut, CoreSettingsAccess::Get().veryFirstNextLevelLoadDelay);
}

}  // namespace Qorra

/*
 * Listens for the SceneLoading state from its start on and then has the fade-out overlay switched
 * on after a delay read from the core settings.
 */
#include "core/SceneTransitionAnimations.h"

#include "core/CoreSettingsAccess.h"
#include "core/GameStateMachine.h"
#include "core/SceneLoading.h"
#include "framework/CommonLazyFacade.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SceneTransitionAnimations);

namespace pelorin::game {

void SceneTransitionAnimations::OnStart() {
  // The lambda holds a bare this, so the Ref names the component as the callback's target.
  if (auto* machine = CommonLazyFacade::_stateMachine())
    machine->On<SceneLoading>([this] { FadeOut(); }, {}, engine::Ref<engine::Object>(this));
}

void SceneTransitionAnimations::FadeOut() {
  GameplaySugar::On(_fadeOut, CoreSettingsAccess::Get().veryFirstNextLevelLoadDelay);
}

}  // namespace pelorin::game

/*
 * Ties the win and lose states of the game's machine to camera shakes, with each profile loaded at
 * its first use and kept for later ones.
 */
#include "presentation/GameplayCameraShaker.h"

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/WinState.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "framework/CommonLazyFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameplayCameraShaker);

namespace pelorin::game {

void GameplayCameraShaker::OnEnable() {
  // The machine cannot unsubscribe, so a shaker switched off and on again subscribes only once.
  if (_gsm) return;
  _gsm = engine::Ref<GameStateMachine>(CommonLazyFacade::_stateMachine());
  // Without a machine _gsm stays empty, so the next enable tries again.
  if (!_gsm) return;
  const engine::Ref<engine::Entity> owner(&GetEntity());
  const engine::Ref<engine::Object> self(this);
  _gsm->On<WinState>([this] { Play(_winShake, _loadedWin); }, owner, self);
  _gsm->On<LoseState>([this] { Play(_loseShake, _loadedLose); }, owner, self);
}

// An unset profile leaves loaded empty, and Shake is handed null.
void GameplayCameraShaker::Play(const engine::AssetRef<ShakeProfile>& profile, std::unique_ptr<ShakeProfile>& loaded) {
  if (!loaded && profile.IsSet()) loaded = engine::Load(profile);
  Shake(loaded.get());
}

}  // namespace pelorin::game

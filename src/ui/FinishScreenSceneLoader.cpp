/*
 * Funnels a button click and a pointer release into one latched trigger, whose routine either
 * loads the scene or, once after a claim, opens the latch again.
 */
#include "ui/FinishScreenSceneLoader.h"

#include "engine/routine/RoutineRunner.h"
#include "framework/ComponentQueries.h"
#include "framework/QInput.h"
#include "ui/ClaimRewardOnClick.h"

namespace pelorin::game {

void FinishScreenSceneLoader::OnFrameTick() {
  if (!_isButton && QInput::IsMouseReleased()) OnClick();
}

void FinishScreenSceneLoader::OnClick() {
  if (_was) return;
  // Latched before the routine starts, as SceneReload may clear it again.
  _was = true;
  engine::RoutineRunner::Run(SceneReload(), this);
}

engine::Routine FinishScreenSceneLoader::SceneReload() {
  const ClaimRewardOnClick* claim = ComponentQueries::Find<ClaimRewardOnClick>();
  if (claim && claim->IsClaimed() && !_isClaimClickMissed) {
    _was = false;
    _isClaimClickMissed = true;
    co_return;
  }
  LoadScene();
}

}  // namespace pelorin::game

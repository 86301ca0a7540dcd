/*
 * Runs the win window's claim as a routine: visuals first, then the payment, then an interstitial
 * whose callback leads to the next level. Payment has two entrances, the routine and the
 * SceneLoading event, and _isRewarded lets only the first of them pay. _isClaimed separately keeps
 * the routine from playing twice.
 */
#include "ui/ClaimRewardOnClick.h"

#include <fmt/format.h>

#include "core/CoreSettingsAccess.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
#include "core/SceneLoader.h"
#include "core/SceneLoading.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"
#include "publisher/ConstStringKey.h"
#include "publisher/VantoroAdManager.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ClaimRewardOnClick);

namespace pelorin::game {

void ClaimRewardOnClick::OnStart() {
  if (GameStateMachine* machine = CommonLazyFacade::_stateMachine())
    machine->On<SceneLoading>([this] { AddRewardToMoney(); }, {}, engine::Ref<engine::Object>(this));
}

void ClaimRewardOnClick::AddRewardToMoney() {
  if (_isRewarded) return;
  Level* level = CommonGameplayFacade::_level();
  GameProgressionDatabase* db = CommonLazyFacade::_db();
  // Returning here leaves _isRewarded false, so a later call can still pay.
  if (!level || !db) {
    engine::LogError("The claim button " + GetEntity().GetName() + " finds no Level in the scene: no reward is paid");
    return;
  }
  // Marked before the money moves: a listener of the money may leave the scene, which pays again.
  _isRewarded = true;
  // Money of 100 and a reward of 25 give 125.
  db->Money.Value(db->Money.Value() + level->Reward());
}

void ClaimRewardOnClick::OnClick() { engine::RoutineRunner::Run(Claim(), this); }

void ClaimRewardOnClick::HideBody() {
  engine::Entity* body = _body.Get();
  if (!body) return;
  for (engine::Graphic* graphic : ComponentQueries::ChildrenGets<engine::Graphic>(*body)) {
    // Inactive or disabled graphics keep their alpha, so they would show at full strength if
    // enabled later.
    if (!graphic->IsActiveAndEnabled()) continue;
    if (!_pickWithAnimation) {
      graphic->SetAlpha(0.0f);
      continue;
    }
    // The tween runs over many frames, so its closures hold a Ref and test it in case the graphic
    // goes first.
    const engine::Ref<engine::Graphic> g(graphic);
    engine::Tweens::Fade([g] { return g ? g->GetColor() : engine::Color(0.0f, 0.0f, 0.0f, 0.0f); },
                         [g](const engine::Color& c) {
                           if (g) g->SetColor(c);
                         },
                         0.0f, kPickDuration)
        ->SetTarget(engine::Ref<engine::Object>(graphic));
  }
  if (_pickWithAnimation)
    engine::Tweens::Scale(body->GetTransform(), engine::Vector3(0.3f), kPickDuration)->SetRelative();
}

engine::Routine ClaimRewardOnClick::Claim() {
  // The flag is set before the first wait, so a second click during the delays ends here.
  if (_isClaimed) co_return;
  _isClaimed = true;
  GameplaySugar::On(_rewardEffect);
  GameplaySugar::Off(_rawImage);
  GameplaySugar::On(_popup);
  if (engine::Text* label = _popupLabel.Get()) {
    Level* level = CommonGameplayFacade::_level();
    // The popup shows the reward before it is paid; without a Level it shows zero while
    // AddRewardToMoney pays nothing.
    label->SetText(fmt::format("+{}", level ? level->Reward() : 0.0f));
  }
  HideBody();
  co_await engine::Routine::Seconds(kRewardDelay);

  // Does nothing if a scene load has already paid during the wait.
  AddRewardToMoney();
  co_await engine::Routine::Seconds(CoreSettingsAccess::Get().loadNextSceneDelayForClaimButton);

  // The ad manager outlives the scene; a callback that comes after this button's scene has gone must not
  // move on from whatever scene is playing then.
  VantoroAdManager::Instance().ShowInterstitial(
      [self = engine::Ref<ClaimRewardOnClick>(this)](VantoroIntersitialStatus status) {
        if (self) LoadNextScene(status);
      },
      ConstStringKey::VANTORO_SDK_INTERID(), "Test");
}

// The status is ignored, so the next level follows whatever the interstitial reports.
void ClaimRewardOnClick::LoadNextScene(VantoroIntersitialStatus) {
  Level* found = CommonGameplayFacade::_level();
  if (!found) {
    engine::LogError("The claim finds no Level in the scene: no next level is loaded");
    return;
  }
  // The Level is held by Ref and tested after the delay, so if its scene has ended meanwhile
  // nothing is loaded over the new one.
  GameplaySugar::AfterCall(kLoadDelay, [level = engine::Ref<Level>(found)] {
    if (!level) return;
    if (SceneLoader* loader = CommonLazyFacade::_sceneLoader()) loader->LoadLevel(level->GetNextSceneNumber());
  });
}

}  // namespace pelorin::game

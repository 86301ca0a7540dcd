#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "publisher/VantoroIntersitialStatus.h"
#include "ui/ButtonListener.h"

namespace pelorin::game {

/// The win window's claim button. A click plays the claim (the body fades, the popup shows "+reward"),
/// 0.3 s later adds the level's reward to the money, `loadNextSceneDelayForClaimButton` s later asks the
/// ad manager for an interstitial and, 0.7 s of real time after it calls back, loads the next level.
/// The steps before the interstitial wait in game time.
///
/// The reward is paid once per scene whatever happens: a second click does nothing, and a scene that
/// starts loading (SceneLoading) before the claim has paid pays it then, so leaving the won level by any
/// other button still pays.
class ClaimRewardOnClick : public ButtonListener {
 public:
  /// The button has been pressed; never cleared.
  bool IsClaimed() const { return _isClaimed; }
  /// The reward has been added to the money; never cleared.
  bool IsRewarded() const { return _isRewarded; }

  /// Adds Level.Reward to the money, once; later calls do nothing. Without a Level in the scene it logs
  /// an error and pays nothing.
  void AddRewardToMoney();

  /// Subscribes AddRewardToMoney to SceneLoading.
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<ClaimRewardOnClick>& t) {
    t.Base<ButtonListener>();
    PELORIN_FIELD(t, _body);
    PELORIN_FIELD(t, _rewardEffect);
    PELORIN_FIELD(t, _pickWithAnimation);
    PELORIN_FIELD(t, _popupLabel);
    PELORIN_FIELD(t, _popup);
    PELORIN_FIELD(t, _rawImage);
    t.Method("AddRewardToMoney", &ClaimRewardOnClick::AddRewardToMoney);
  }

  /// The button's visible body; every active graphic in it fades out on a claim.
  engine::Ref<engine::Entity> _body;
  /// Optional; switched on by a claim.
  engine::Ref<engine::Entity> _rewardEffect;
  /// True: the body fades over 0.5 s and grows by 0.3; false: it vanishes at once.
  bool _pickWithAnimation = true;
  /// Shows "+" and the reward.
  engine::Ref<engine::Text> _popupLabel;
  /// Optional; switched on by a claim (it holds `_popupLabel`).
  engine::Ref<engine::Entity> _popup;
  /// Optional; switched off by a claim.
  engine::Ref<engine::Entity> _rawImage;

 protected:
  /// Starts the claim routine.
  void OnClick() override;

 private:
  /// Seconds the body takes to fade and grow.
  static constexpr float kPickDuration = 0.5f;
  /// Game seconds from the click to the money.
  static constexpr double kRewardDelay = 0.3;
  /// Real seconds from the interstitial's end to the level load.
  static constexpr float kLoadDelay = 0.7f;

  engine::Routine Claim();
  void HideBody();
  /// Loads the scene's next level 0.7 s of real time later, whatever the interstitial did; nothing when
  /// the scene has ended by then.
  static void LoadNextScene(VantoroIntersitialStatus s);

  bool _isClaimed = false;
  bool _isRewarded = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ClaimRewardOnClick, "Qorra.ClaimRewardOnClick");

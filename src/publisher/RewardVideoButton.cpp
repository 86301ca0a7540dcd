/*
 * Requests a rewarded video in two ways that differ only in what the reward runs: a popup or
 * success().
 */
#include "publisher/RewardVideoButton.h"

#include "publisher/PopupView.h"
#include "publisher/VTRewardAd.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RewardVideoButton);

namespace pelorin::game {

void RewardVideoButton::OnClick() {
  VTRewardAd::Instance().ShowRV(
      "test", [] { PopupView::Show({}, false, kRewardText, true); }, {}, false);
}

void RewardVideoButton::test() {
  VTRewardAd::Instance().ShowRV(
      "test",
      [self = engine::Ref<RewardVideoButton>(this)] {
        // The button may be gone when the video rewards, so the reference is tested first.
        if (self) self->success();
      },
      {}, false);
}

}  // namespace pelorin::game

#pragma once
#include "engine/assets/Reflection.h"
#include "publisher/VTButton.h"

namespace pelorin::game {

/// A test button: asks for a rewarded video at "test" and shows a popup when it rewards.
class RewardVideoButton : public VTButton {
 public:
  static constexpr const char* kRewardText = "播放成功！可以给奖励！";

  void OnClick() override;
  /// The same request, rewarded by success(), which does nothing.
  void test();
  void success() {}

  static void Reflect(engine::TypeBuilder<RewardVideoButton>& t) { t.Base<VTButton>(); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RewardVideoButton, "RewardVideoButton");

/*
 * Computes the win reward from the configured chunks and binds the settings' fields to their names
 * in the asset.
 */
#include "core/CoreSettings.h"

#include "core/DataContainer.h"
#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::CoreSettings);

namespace pelorin::game {

float CoreSettings::WinReward::GetRewardForCurrentLevel(std::int32_t level) const {
  // -1 stands for the stored count of passed levels. With nothing stored that is 0, which yields
  // just the start offset, as any other negative level does.
  if (level == -1) level = DataContainer<std::int32_t>("PassedLevels", 0).Value();
  if (level <= 0) return _startOffset;
  float reward = _startOffset;
  // With an offset of 100 and chunks of 10 from level 1 and 20 from level 3, level 4 gives 100 +
  // 10 + 10 + 20 + 20 = 160.
  for (std::int32_t i = 1; i <= level; ++i) {
    std::int32_t increase = 0;
    for (const RewardChunk& chunk : _chunks)
      if (chunk.fromLevelNumber <= i) increase = chunk.rewardIncrease;  // the last qualifying one wins
    reward += static_cast<float>(increase);
  }
  return reward;
}

void CoreSettings::Reflect(engine::TypeBuilder<CoreSettings>& t) {
  PELORIN_FIELD(t, levelScenePrefix);
  PELORIN_FIELD(t, veryFirstNextLevelLoadDelay);
  PELORIN_FIELD(t, loadNextSceneDelayForClaimButton);
  PELORIN_FIELD(t, levelTransitionDuration);
  PELORIN_FIELD(t, clearTweensOnSceneExit);
  PELORIN_FIELD(t, scenesLooped);
  PELORIN_FIELD(t, loopRangeLevel);
  PELORIN_FIELD(t, lazyRuntimeCreationEnabled);
  PELORIN_FIELD(t, raycastDebugPauseEnabled);
  PELORIN_FIELD(t, allocationEnabled);
  PELORIN_FIELD(t, tweenInfoLevel);
  PELORIN_FIELD(t, showRareTweenSettings);
  PELORIN_FIELD(t, flyingUISettings);
  PELORIN_FIELD(t, safeZoneOffset);
  PELORIN_FIELD(t, winReward);
}

}  // namespace pelorin::game

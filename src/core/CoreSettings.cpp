#include "core/CoreSettings.h"

#include "core/DataContainer.h"
#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(Qorra::Utils::CoreSettings);

namespace Qorra::Utils {

float CoreSettings::WinReward::GetRewardForCurrentLevel(std::int32_t level) const {
  if (level == -1) level = Databases::DataContainer<std::int32_t>("PassedLevels", 0).Value();
  if (level <= 0) return _startOffset;
  float reward = _startOffset;
  for (std::int32_t i = 1; i <= level; ++i) {
    std::int32_t increase = 0;
    for (const RewardChunk& chunk : _chunks)
      if (chunk.fromLevelNumber <= i) increase = chunk.rewardIncrease;  // the last qualifying one wins
    reward += static_cast<float>(increase);
  }
  return reward;
}

void CoreSettings::Reflect(Pelorin::TypeBuilder<CoreSettings>& t) {
  t.Field("levelScenePrefix", &CoreSettings::levelScenePrefix);
  t.Field("veryFirstNextLevelLoadDelay", &CoreSettings::veryFirstNextLevelLoadDelay);
  t.Field("loadNextSceneDelayForClaimButton", &CoreSettings::loadNextSceneDelayForClaimButton);
  t.Field("levelTransitionDuration", &CoreSettings::levelTransitionDuration);
  t.Field("clearTweensOnSceneExit", &CoreSettings::clearTweensOnSceneExit);
  t.Field("scenesLooped", &CoreSettings::scenesLooped);
  t.Field("loopRangeLevel", &CoreSettings::loopRangeLevel);
  t.Field("lazyRuntimeCreationEnabled", &CoreSettings::lazyRuntimeCreationEnabled);
  t.Field("raycastDebugPauseEnabled", &CoreSettings::raycastDebugPauseEnabled);
  t.Field("allocationEnabled", &CoreSettings::allocationEnabled);
  t.Field("tweenInfoLevel", &CoreSettings::tweenInfoLevel);
  t.Field("showRareTweenSettings", &CoreSettings::showRareTweenSettings);
  t.Field("flyingUISettings", &CoreSettings::flyingUISettings);
  t.Field("safeZoneOffset", &CoreSettings::safeZoneOffset);
  t.Field("winReward", &CoreSettings::winReward);
}

}  // namespace Qorra::Utils

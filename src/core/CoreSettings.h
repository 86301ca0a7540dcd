#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace pelorin::game {

/// The flying coins' animation values (read by the flying-coin spawner).
struct FlyingUISettings {
  engine::Vector2 claimCount{0.0f, 0.0f};  ///< not read by the game
  float updateMoneyDbDelay = 0.0f;         ///< seconds
  float startScale = 0.0f;                 ///< scale factor
  float endScale = 0.0f;                   ///< scale factor
  float animationsDuration = 0.0f;         ///< seconds
  engine::Ease animationEase = engine::Ease::Unset;
  engine::Vector2 rainAmplitude{0.0f, 0.0f};  ///< how far a raining coin rises: minimum, maximum, screen pixels

  static void Reflect(engine::TypeBuilder<FlyingUISettings>& t) {
    PELORIN_FIELD(t, claimCount);
    PELORIN_FIELD(t, updateMoneyDbDelay);
    PELORIN_FIELD(t, startScale);
    PELORIN_FIELD(t, endScale);
    PELORIN_FIELD(t, animationsDuration);
    PELORIN_FIELD(t, animationEase);
    PELORIN_FIELD(t, rainAmplitude);
  }
};

/// Level flow and framework switches, with the win reward rule. One asset, "CoreSettings".
class CoreSettings : public SingletonData<CoreSettings> {
 public:
  /// The level reward: a start offset plus, for every counted level, the increase of its chunk.
  struct WinReward {
    struct RewardChunk {
      std::int32_t rewardIncrease = 0;   ///< money added by every counted level from fromLevelNumber on
      std::int32_t fromLevelNumber = 0;  ///< level number, 1-based

      static void Reflect(engine::TypeBuilder<RewardChunk>& t) {
        PELORIN_FIELD(t, rewardIncrease);
        PELORIN_FIELD(t, fromLevelNumber);
      }
    };

    std::vector<RewardChunk> _chunks;  ///< expected in ascending fromLevelNumber; array order decides
    float _startOffset = 0.0f;         ///< money, the reward before any level is counted

    /// The reward for `level` (-1: the stored PassedLevels): _startOffset plus, for i = 1..level, the
    /// increase of the last chunk in array order whose fromLevelNumber <= i (0 when none).
    float GetRewardForCurrentLevel(std::int32_t level = -1) const;

    static void Reflect(engine::TypeBuilder<WinReward>& t) {
      PELORIN_FIELD(t, _chunks);
      PELORIN_FIELD(t, _startOffset);
    }
  };

  std::string levelScenePrefix = "Level_";        ///< scene name of level n: this prefix and n
  float veryFirstNextLevelLoadDelay = 0.0f;       ///< seconds
  float loadNextSceneDelayForClaimButton = 0.5f;  ///< seconds
  float levelTransitionDuration = 0.0f;           ///< seconds
  bool clearTweensOnSceneExit = true;
  bool scenesLooped = true;
  engine::Vector2 loopRangeLevel{1.0f, 3.0f};  ///< level numbers replayed after the last one
  bool lazyRuntimeCreationEnabled = true;
  bool raycastDebugPauseEnabled = false;
  bool allocationEnabled = true;
  std::int32_t tweenInfoLevel = 0;     ///< not read by the game
  bool showRareTweenSettings = false;  ///< not read by the game
  FlyingUISettings flyingUISettings;
  std::int32_t safeZoneOffset = 0;  ///< pixels
  WinReward winReward;

  static void Reflect(engine::TypeBuilder<CoreSettings>& t);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CoreSettings, "Qorra.Utils.CoreSettings");

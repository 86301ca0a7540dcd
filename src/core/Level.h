#pragma once
#include <string>

#include "core/GameStateMachineUser.h"
#include "core/TrackableValue.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// The level's own descriptor: its number, its reward and what comes after it.
class Level : public GameStateMachineUser {
 public:
  /// The factor applied to the level reward; nothing in the game changes it.
  TrackableValue<float> RewardMultiplier{1.0f};

  int SceneNumber() const { return _sceneNumber; }
  /// Whether this is the last level of the build.
  bool IsLast() const;
  /// The win reward of the current number of passed levels, times RewardMultiplier.
  float Reward();
  /// The next level; at the last one, the same level again, or a level drawn from the loop range when
  /// levels loop.
  int GetNextSceneNumber() const;

  /// The number at the end of the active scene's name ("Level_7" -> 7); -1 when there is none.
  static int ActiveSceneNumber();
  /// The active scene's file in the project.
  static std::string ActiveScenePath();

  static void Reflect(engine::TypeBuilder<Level>& t) { PELORIN_FIELD(t, _sceneNumber); }

  /// This scene's level number, set on the scene.
  int _sceneNumber = -1;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Level, "Qorra.Gameplay.Level");

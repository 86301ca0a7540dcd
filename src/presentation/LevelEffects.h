#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// Switches the level's win effect on when the level is won and its lose effect on when it is lost.
/// Both are entities of the scene, normally inactive; what they show and play is theirs (confetti, a
/// sound player that plays on start...).
class LevelEffects : public GameStateMachineUser {
 public:
  void OnGameWin() override;
  void OnGameLose() override;

  static void Reflect(engine::TypeBuilder<LevelEffects>& t) {
    PELORIN_FIELD(t, _winEffect);
    PELORIN_FIELD(t, _loseEffect);
  }

  /// Switched on by a win.
  engine::Ref<engine::Entity> _winEffect;
  /// Switched on by a loss.
  engine::Ref<engine::Entity> _loseEffect;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LevelEffects, "LevelEffects");

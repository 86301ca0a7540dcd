#pragma once
#include <cstdint>

#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace Qorra {

/// Switches its own entity off at one moment of the level.
class SwitchOff : public Core::GameStateMachineUser {
 public:
  enum class GameState : std::int32_t { Running = 0, Win = 1, Lose = 2, GameFinish = 3 };

  void OnGameRun() override { SwitchAt(GameState::Running); }
  void OnGameWin() override { SwitchAt(GameState::Win); }
  void OnGameLose() override { SwitchAt(GameState::Lose); }
  void OnGameFinish() override { SwitchAt(GameState::GameFinish); }

  static void Reflect(Pelorin::TypeBuilder<SwitchOff>& t) { t.Field("_on", &SwitchOff::_on); }

  /// The moment to switch off at. Set in the scene.
  GameState _on = GameState::Running;

 private:
  void SwitchAt(GameState occasion);
};

}  // namespace Qorra

PELORIN_ENUM_NAMES(Qorra::SwitchOff::GameState, {{"Running", 0}, {"Win", 1}, {"Lose", 2}, {"GameFinish", 3}});

#pragma once
#include <cstdint>

#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Switches its own entity off at one moment of the level.
class SwitchOff : public GameStateMachineUser {
 public:
  enum class GameState : std::int32_t { Running = 0, Win = 1, Lose = 2, GameFinish = 3 };

  void OnGameRun() override { SwitchAt(GameState::Running); }
  void OnGameWin() override { SwitchAt(GameState::Win); }
  void OnGameLose() override { SwitchAt(GameState::Lose); }
  void OnGameFinish() override { SwitchAt(GameState::GameFinish); }

  static void Reflect(engine::TypeBuilder<SwitchOff>& t) { PELORIN_FIELD(t, _on); }

  /// The moment to switch off at. Set in the scene.
  GameState _on = GameState::Running;

 private:
  void SwitchAt(GameState occasion);
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::SwitchOff::GameState, "Qorra.SwitchOff.GameState",
                   {{"Running", 0}, {"Win", 1}, {"Lose", 2}, {"GameFinish", 3}});

PELORIN_CONTENT_NAME(pelorin::game::SwitchOff, "Qorra.SwitchOff");

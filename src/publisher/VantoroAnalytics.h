#pragma once
#include <string>

#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"

namespace pelorin::game {

/// Sends the stage events of the level it lives in: "Enter" before its first tick, "Finish" then
/// "Success" on a win, "Fail" on a loss, each with the level number. The number counts the levels won
/// over the whole play history (passed levels + 1), not scene numbers, and is fixed at the start: the win
/// that raises the passed levels does not change it.
class VantoroAnalytics : public GameStateMachineUser {
 public:
  void OnStart() override;
  void OnGameWin() override;
  void OnGameLose() override;

  static void Reflect(engine::TypeBuilder<VantoroAnalytics>& t) { PELORIN_FIELD(t, _levelNumber); }

  /// The level number the events carry, in decimal digits; set at the start.
  std::string _levelNumber;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VantoroAnalytics, "Qorra.VantoroAnalytics");

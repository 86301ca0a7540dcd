#pragma once
#include "core/GameStateMachineUser.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// Opens the finish windows: both are hidden when it is enabled, the win window opens
/// `winWindowOpenDelay` seconds of real time after WinState, the lose window `loseWindowOpenDelay`
/// seconds after LoseState (UISettings; the class defaults when the asset is missing). Each enabling
/// subscribes once more. Absent windows are skipped.
class GameFinishWindowsSwitcher : public GameStateMachineUser {
 public:
  void ShowWinWindowAfterDelay();
  void ShowLoseWindowAfterDelay();

  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<GameFinishWindowsSwitcher>& t) {
    PELORIN_FIELD(t, _winWindow);
    PELORIN_FIELD(t, _loseWindow);
  }

  /// Opened after a win; may be none.
  engine::Ref<engine::Entity> _winWindow;
  /// Opened after a defeat; may be none.
  engine::Ref<engine::Entity> _loseWindow;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::GameFinishWindowsSwitcher, "Qorra.UI.GameFinishWindowsSwitcher");

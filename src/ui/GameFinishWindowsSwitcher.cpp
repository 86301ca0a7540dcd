/*
 * Shows the win or the lose window some time after the matching game state is reached. Enabling
 * hides both windows, then registers one handler per state with the state machine. Each handler
 * reads its delay afresh and leaves the timed opening to GameplaySugar.
 */
#include "ui/GameFinishWindowsSwitcher.h"

#include "core/LoseState.h"
#include "core/UISettings.h"
#include "core/WinState.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameFinishWindowsSwitcher);

namespace pelorin::game {

namespace {
// A missing asset is reported by the asset itself; the windows still open, on the default delays.
UISettings Timings() {
  const UISettings* loaded = UISettings::Instance();
  UISettings timings;
  if (loaded) {
    timings.winWindowOpenDelay = loaded->winWindowOpenDelay;
    timings.loseWindowOpenDelay = loaded->loseWindowOpenDelay;
  }
  return timings;
}
}  // namespace

void GameFinishWindowsSwitcher::OnEnable() {
  // Hidden before the machine is looked up, so both windows are off even without one.
  GameplaySugar::Off(_winWindow);
  GameplaySugar::Off(_loseWindow);
  GameStateMachine* machine = StateMachine();
  if (!machine) return;
  const engine::Ref<engine::Object> self(this);
  machine->On<WinState>([this] { ShowWinWindowAfterDelay(); }, {}, self);
  machine->On<LoseState>([this] { ShowLoseWindowAfterDelay(); }, {}, self);
}

void GameFinishWindowsSwitcher::ShowWinWindowAfterDelay() {
  GameplaySugar::On(_winWindow, Timings().winWindowOpenDelay);
}

void GameFinishWindowsSwitcher::ShowLoseWindowAfterDelay() {
  GameplaySugar::On(_loseWindow, Timings().loseWindowOpenDelay);
}

}  // namespace pelorin::game

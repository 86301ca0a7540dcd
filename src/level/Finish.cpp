#include "level/Finish.h"

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/GameplaySugar.h"
#include "framework/LazySugar.h"
#include "framework/QTime.h"
#include "presentation/QAnimation.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Finish);

namespace pelorin::game {

void Finish::OnInteract(PlayerColliderMark&) {
  GameStateMachine* machine = LazySugar::FindLazy<GameStateMachine>();
  if (!machine) {
    engine::LogError("The finish " + GetEntity().GetName() + " found no GameStateMachine to win the level on");
    return;
  }
  // The machine only compares with the last state, so a level that was lost, or won and followed by
  // anything, would take this win; a finished level stays as it was settled.
  if (machine->IsGameFinished()) return;
  machine->Push<WinState>();
  // Refused (the scene is being left): nothing to celebrate.
  if (!machine->WasWin()) return;
  if (auto* animation = Get<QAnimation>()) animation->Play();
  QTime::SlowMo();
  GameplaySugar::On(_activateOnWin);
}

}  // namespace pelorin::game

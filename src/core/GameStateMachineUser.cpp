#include "core/GameStateMachineUser.h"

#include "core/CustomStateB.h"
#include "core/CustomStateC.h"
#include "core/HookProp.h"
#include "core/LoseState.h"
#include "core/PauseState.h"
#include "core/RunningState.h"
#include "core/SceneLoading.h"
#include "core/WinState.h"
#include "framework/LazySugar.h"

namespace pelorin::game {

GameStateMachine* GameStateMachineUser::StateMachine() {
  if (!_gameStateMachine) FindAndBind();
  return _gameStateMachine.Get();
}

void GameStateMachineUser::OnCreate() {
  if (!_gameStateMachine) FindAndBind();
}

void GameStateMachineUser::FindAndBind() {
  _gameStateMachine = engine::Ref<GameStateMachine>(LazySugar::FindLazy<GameStateMachine>());
  if (_gameStateMachine) BindCallbacks();
}

void GameStateMachineUser::BindCallbacks() {
  GameStateMachine& m = *_gameStateMachine;
  // Each callback runs on this component through its virtual slot, so the most-derived override is
  // called; the target makes the machine drop the entry once this component is destroyed.
  const engine::Ref<engine::Object> self(this);
  m.On<RunningState>([this] { OnGameRun(); }, {}, self);
  m.On<PauseState>([this] { OnGamePause(); }, {}, self);
  m.On<WinState>([this] { OnGameWin(); }, {}, self);
  m.On<LoseState>([this] { OnGameLose(); }, {}, self);
  m.On<SceneLoading>([this] { OnPostgame(); }, {}, self);
  m.On<WinState, LoseState>([this] { OnGameFinish(); }, {}, self);
  m.On<HookProp>([this] { OnCustomStateA(); }, {}, self);
  m.On<CustomStateB>([this] { OnCustomStateB(); }, {}, self);
  m.On<CustomStateC>([this] { OnCustomStateC(); }, {}, self);
}

}  // namespace pelorin::game

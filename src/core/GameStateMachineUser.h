#pragma once
#include "core/GameStateMachine.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A component that hears the course of the level through a fixed set of callbacks. It finds the
/// scene's machine once, at creation or on the first read of StateMachine(), and binds:
///   RunningState -> OnGameRun       PauseState -> OnGamePause
///   WinState     -> OnGameWin, then OnGameFinish
///   LoseState    -> OnGameLose, then OnGameFinish
///   SceneLoading -> OnPostgame      HookProp -> OnCustomStateA
///   CustomStateB -> OnCustomStateB  CustomStateC -> OnCustomStateC
/// Subclasses override what they need; one that extends OnCreate calls this class's OnCreate first.
class GameStateMachineUser : public SmartScript {
 public:
  /// The machine, found and bound on first use; a destroyed one is replaced by the current scene's.
  GameStateMachine* StateMachine();

  void OnCreate() override;

  virtual void OnCustomStateA() {}
  virtual void OnCustomStateB() {}
  virtual void OnCustomStateC() {}
  virtual void OnGameRun() {}
  virtual void OnGamePause() {}
  virtual void OnGameWin() {}
  virtual void OnGameLose() {}
  virtual void OnPostgame() {}
  virtual void OnGameFinish() {}

 protected:
  engine::Ref<GameStateMachine> _gameStateMachine;

 private:
  void FindAndBind();
  void BindCallbacks();
};

}  // namespace pelorin::game

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "player/InputType.h"
#include "player/MyHook.h"

namespace pelorin::game {
class GameStateMachine;

/// Turns the primary pointer into the current hand's shots: each frame, while able, a press sends
/// SetPoint, a held pointer Aim (the press frame included) and a release Hook, in that order. After an
/// anchor shot the other hand lets go of its cable and takes over, so the agent swings hand over hand.
/// Able from creation and from each RunningState, not after WinState or LoseState.
class HookSwitcher : public SmartScript {
 public:
  /// Hears both hands' OnHook: with switchHook the other hand lets go and becomes the current one.
  void OnHook(MyHook* hook, bool switchHook);
  /// Both hands let go of their cables (left, then right) and hide their markers.
  void StopRopes();
  void OnGameRun() { _able = true; }
  void OnEndGame() { _able = false; }

  MyHook* GetCurrentHook() const { return _currentHook.Get(); }
  bool IsAble() const { return _able; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<HookSwitcher>& t);

  // Set in the templates.
  engine::Ref<MyHook> _leftHook;
  engine::Ref<MyHook> _rightHook;

 private:
  /// Sends one pointer phase to the current hand. A fault of the level's setup that makes the shot fail
  /// (a cable without links) is written to the log, and the frame goes on.
  void Send(InputType inputType);

  engine::Ref<MyHook> _currentHook;
  bool _able = true;
  engine::Ref<GameStateMachine> _gameStateMachine;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HookSwitcher, "HookSwitcher");

/*
 * Passes the pointer's phases to one of two hands and swaps the hands when a shot asks for it.
 * Creation subscribes to the game's states, which turn the input on and off, and to both hands'
 * hook events. The frame tick calls Input on the current hand, and that hand's event leads back
 * into OnHook, which hands over the turn.
 */
#include "player/HookSwitcher.h"

#include <exception>

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/WinState.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "framework/CommonLazyFacade.h"
#include "framework/QInput.h"
#include "player/MyHook.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::HookSwitcher);

namespace pelorin::game {

void HookSwitcher::Reflect(engine::TypeBuilder<HookSwitcher>& t) {
  PELORIN_FIELD(t, _leftHook);
  PELORIN_FIELD(t, _rightHook);
  t.Method("StopRopes", &HookSwitcher::StopRopes);
}

void HookSwitcher::OnCreate() {
  _able = true;
  _currentHook = _leftHook;
  _gameStateMachine = engine::Ref<GameStateMachine>(CommonLazyFacade::_stateMachine());
  if (_gameStateMachine) {
    const engine::Ref<engine::Entity> owner(&GetEntity());
    const engine::Ref<engine::Object> target(this);
    _gameStateMachine->On<WinState, LoseState>([this] { OnEndGame(); }, owner, target);
    _gameStateMachine->On<RunningState>([this] { OnGameRun(); }, owner, target);
  }
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->OnHook.Add(this, &HookSwitcher::OnHook);
}

void HookSwitcher::OnDestroy() {
  // Mirrors the subscription made in OnCreate, with the same object and method, so that the hands
  // no longer call a destroyed switcher.
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->OnHook.Remove(this, &HookSwitcher::OnHook);
}

void HookSwitcher::OnFrameTick() {
  if (!_able) return;
  if (QInput::IsMousePressed()) Send(InputType::SetPoint);
  if (QInput::IsMousePressing()) Send(InputType::Aim);
  if (QInput::IsMouseReleased()) Send(InputType::Hook);
}

void HookSwitcher::Send(InputType inputType) {
  // There is no current hand when its field was left unset or a switch led to an unset hand; the
  // input is then dropped.
  if (!_currentHook) return;
  try {
    _currentHook->Input(inputType);
  } catch (const std::exception& failure) {
    engine::LogError("The hook " + _currentHook->GetEntity().GetName() + " could not shoot: " + failure.what());
  }
}

void HookSwitcher::OnHook(MyHook* hook, bool switchHook) {
  if (!switchHook) return;
  // A hook other than the left one counts as the right, so the turn then goes to the left hand.
  const engine::Ref<MyHook>& other = hook == _leftHook.Get() ? _rightHook : _leftHook;
  if (other) {
    other->StopRope(true);
    other->HideModel();
  }
  _currentHook = other;
}

void HookSwitcher::StopRopes() {
  // Two passes, so both cables are released before either marker is hidden.
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->StopRope(true);
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->HideModel();
}

}  // namespace pelorin::game

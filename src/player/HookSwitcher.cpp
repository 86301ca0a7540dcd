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

PELORIN_REGISTER_COMPONENT(HookSwitcher);

using Qorra::Utilities::QInput;

void HookSwitcher::Reflect(Pelorin::TypeBuilder<HookSwitcher>& t) {
  t.Field("_leftHook", &HookSwitcher::_leftHook);
  t.Field("_rightHook", &HookSwitcher::_rightHook);
  t.Method("StopRopes", &HookSwitcher::StopRopes);
}

void HookSwitcher::OnCreate() {
  _able = true;
  _currentHook = _leftHook;
  _gameStateMachine = Pelorin::Ref<Qorra::Core::GameStateMachine>(Qorra::CommonLazyFacade::_stateMachine());
  if (_gameStateMachine) {
    const Pelorin::Ref<Pelorin::Entity> owner(&GetEntity());
    const Pelorin::Ref<Pelorin::Object> target(this);
    _gameStateMachine->On<Qorra::Core::WinState, Qorra::Core::LoseState>([this] { OnEndGame(); }, owner, target);
    _gameStateMachine->On<Qorra::Core::RunningState>([this] { OnGameRun(); }, owner, target);
  }
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->OnHook.Add(this, &HookSwitcher::OnHook);
}

void HookSwitcher::OnDestroy() {
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->OnHook.Remove(this, &HookSwitcher::OnHook);
}

void HookSwitcher::OnFrameTick() {
  if (!_able) return;
  if (QInput::IsMousePressed()) Send(Player::InputType::SetPoint);
  if (QInput::IsMousePressing()) Send(Player::InputType::Aim);
  if (QInput::IsMouseReleased()) Send(Player::InputType::Hook);
}

void HookSwitcher::Send(Player::InputType inputType) {
  if (!_currentHook) return;
  try {
    _currentHook->Input(inputType);
  } catch (const std::exception& failure) {
    Pelorin::LogError("The hook " + _currentHook->GetEntity().GetName() + " could not shoot: " + failure.what());
  }
}

void HookSwitcher::OnHook(Player::MyHook* hook, bool switchHook) {
  if (!switchHook) return;
  const Pelorin::Ref<Player::MyHook>& other = hook == _leftHook.Get() ? _rightHook : _leftHook;
  if (other) {
    other->StopRope(true);
    other->HideModel();
  }
  _currentHook = other;
}

void HookSwitcher::StopRopes() {
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->StopRope(true);
  for (const auto& hand : {_leftHook, _rightHook})
    if (hand) hand->HideModel();
}

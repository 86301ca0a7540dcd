/*
 * Connects the player unit to the follow camera, its child collider marks and the game's state
 * machine. OnCreate looks these up, and OnStart then points the camera at its target. ApplyDamage,
 * which reflection also exposes by name, takes the camera off that target and passes control to
 * the state machine.
 */
#include "player/Player.h"

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/VirtualCamera.h"
#include "framework/CommonLazyFacade.h"
#include "framework/LazySugar.h"
#include "framework/OculaneMark.h"
#include "framework/PlayerColliderMark.h"
#include "framework/QTime.h"
#include "player/HookSwitcher.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Player);

namespace pelorin::game {

void Player::Reflect(engine::TypeBuilder<Player>& t) {
  PELORIN_FIELD(t, _hookSwitcher);
  PELORIN_FIELD(t, _bloodEffect);
  PELORIN_FIELD(t, _cameraTarget);
  t.Method("ApplyDamage", &Player::ApplyDamage);
}

void Player::OnCreate() {
  if (OculaneMark* mark = LazySugar::FindLazy<OculaneMark>())
    _camera = engine::Ref<engine::VirtualCamera>(mark->GetEntity().GetComponent<engine::VirtualCamera>());
  _gameStateMachine = engine::Ref<GameStateMachine>(CommonLazyFacade::_stateMachine());
  _playerColliderMarks.clear();
  for (PlayerColliderMark* mark : ChildrenGets<PlayerColliderMark>()) {
    mark->SetPlayer(engine::Ref<engine::Component>(this));
    _playerColliderMarks.emplace_back(mark);
  }
}

void Player::OnStart() {
  if (_camera) _camera->SetFollow(_cameraTarget.Get());
  // Whatever time scale was in force before, the player starts at normal speed.
  QTime::TimeScale(1.0f);
}

void Player::ApplyDamage() {
  if (_camera) _camera->SetFollow(nullptr);
  if (_hookSwitcher) _hookSwitcher->StopRopes();
  // A reference that is empty by now is looked up again; if none is found, no state is pushed.
  if (!_gameStateMachine) _gameStateMachine = engine::Ref<GameStateMachine>(CommonLazyFacade::_stateMachine());
  if (_gameStateMachine) _gameStateMachine->Push<LoseState>();
}

}  // namespace pelorin::game

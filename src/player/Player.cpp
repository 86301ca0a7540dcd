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

PELORIN_REGISTER_COMPONENT(Qorra::Player);

namespace Qorra {

void Player::Reflect(Pelorin::TypeBuilder<Player>& t) {
  t.Field("_hookSwitcher", &Player::_hookSwitcher);
  t.Field("_bloodEffect", &Player::_bloodEffect);
  t.Field("_cameraTarget", &Player::_cameraTarget);
  t.Method("ApplyDamage", &Player::ApplyDamage);
}

void Player::OnCreate() {
  if (OculaneMark* mark = Utilities::LazySugar::FindLazy<OculaneMark>())
    _camera = Pelorin::Ref<Pelorin::VirtualCamera>(mark->GetEntity().GetComponent<Pelorin::VirtualCamera>());
  _gameStateMachine = Pelorin::Ref<Core::GameStateMachine>(CommonLazyFacade::_stateMachine());
  _playerColliderMarks.clear();
  for (PlayerColliderMark* mark : ChildrenGets<PlayerColliderMark>()) {
    mark->SetPlayer(Pelorin::Ref<Pelorin::Component>(this));
    _playerColliderMarks.emplace_back(mark);
  }
}

void Player::OnStart() {
  if (_camera) _camera->SetFollow(_cameraTarget.Get());
  Utilities::QTime::TimeScale(1.0f);
}

void Player::ApplyDamage() {
  if (_camera) _camera->SetFollow(nullptr);
  if (_hookSwitcher) _hookSwitcher->StopRopes();
  if (!_gameStateMachine) _gameStateMachine = Pelorin::Ref<Core::GameStateMachine>(CommonLazyFacade::_stateMachine());
  if (_gameStateMachine) _gameStateMachine->Push<Core::LoseState>();
}

}  // namespace Qorra

#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/ParticleSystem.h"
#include "player/Unit.h"

class HookSwitcher;
namespace Qorra::Core {
class GameStateMachine;
}

namespace Qorra {

class PlayerColliderMark;

/// The player unit: the follow camera frames the agent, and one hit ends the level (the agent has no
/// health). It tells every PlayerColliderMark below it that they belong to it.
class Player : public Unit {
 public:
  /// The agent was hit (spikes, an enemy): the camera stops following, both cables are let go and
  /// LoseState is pushed.
  void ApplyDamage();
  Pelorin::ParticleSystem* BloodEffect() const { return _bloodEffect.Get(); }
  /// The follow camera taken from the scene's OculaneMark at creation, or none.
  Pelorin::VirtualCamera* FollowCamera() const { return _camera.Get(); }
  const std::vector<Pelorin::Ref<PlayerColliderMark>>& ColliderMarks() const { return _playerColliderMarks; }

  void OnCreate() override;
  void OnStart() override;

  static void Reflect(Pelorin::TypeBuilder<Player>& t);

  // Set in the templates.
  Pelorin::Ref<HookSwitcher> _hookSwitcher;
  Pelorin::Ref<Pelorin::ParticleSystem> _bloodEffect;
  /// What the follow camera frames.
  Pelorin::Ref<Pelorin::Transform> _cameraTarget;

 private:
  std::vector<Pelorin::Ref<PlayerColliderMark>> _playerColliderMarks;
  Pelorin::Ref<Pelorin::VirtualCamera> _camera;
  Pelorin::Ref<Core::GameStateMachine> _gameStateMachine;
};

}  // namespace Qorra

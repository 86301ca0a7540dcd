#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "player/Unit.h"

namespace pelorin::game {

class HookSwitcher;

}  // namespace pelorin::game
namespace pelorin::game {
class GameStateMachine;

class PlayerColliderMark;

/// The player unit: the follow camera frames the agent, and one hit ends the level (the agent has no
/// health). It tells every PlayerColliderMark below it that they belong to it.
class Player : public Unit {
 public:
  /// The agent was hit (spikes, an enemy): the camera stops following, both cables are let go and
  /// LoseState is pushed.
  void ApplyDamage();
  engine::ParticleSystem* BloodEffect() const { return _bloodEffect.Get(); }
  /// The follow camera taken from the scene's OculaneMark at creation, or none.
  engine::VirtualCamera* FollowCamera() const { return _camera.Get(); }
  const std::vector<engine::Ref<PlayerColliderMark>>& ColliderMarks() const { return _playerColliderMarks; }

  void OnCreate() override;
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<Player>& t);

  // Set in the templates.
  engine::Ref<HookSwitcher> _hookSwitcher;
  engine::Ref<engine::ParticleSystem> _bloodEffect;
  /// What the follow camera frames.
  engine::Ref<engine::Transform> _cameraTarget;

 private:
  std::vector<engine::Ref<PlayerColliderMark>> _playerColliderMarks;
  engine::Ref<engine::VirtualCamera> _camera;
  engine::Ref<GameStateMachine> _gameStateMachine;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Player, "Qorra.Player");

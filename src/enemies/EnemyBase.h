#pragma once
#include <optional>
#include <vector>

#include "core/GameplaySettings.h"
#include "enemies/EnemyState.h"
#include "engine/assets/Reflection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"
#include "engine/puppet/PuppetState.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

class CollisionDetector;
class GameStateMachine;

/// An enemy with its own health: a bar over its head that always faces the camera, damage from weapons
/// that strike it fast enough (then a short immunity), and death. Touching it costs the player the level
/// while the game is not finished, dead or alive. Its parameters are the first GameplaySettings.EnemyParams
/// record of its type; an enemy without one takes no damage.
class EnemyBase : public SmartScript {
 public:
  /// Logged at creation when the settings have no record of the enemy's type: {0} the type, {1} the entity.
  static constexpr const char* kNoParam = "Can`t find param of type {0} for {1}";

  /// A contact with the enemy's own collider, or one forwarded by a CollisionDetector of its body: the
  /// player on the player layer loses the level (unless the game is finished); a weapon whose body moves
  /// with a squared speed of at least its VelocityToDamage deals its Damage, unless the enemy is immune.
  void OnContact(const engine::Contact& contact) override;
  /// Turns the movable object about the vertical towards a point over `time` seconds, the shortest way.
  /// A new turn does not stop one still running. No turn when the point is where the object stands.
  virtual void LookAt(const engine::Vector3& target, float time);
  /// Takes the damage off the health, flashes the bar's fill and updates the bar, and makes the enemy
  /// immune: for DamageApplyDelay seconds of scaled time, or for good when the health reaches 0 (it dies).
  /// A dead enemy, or one without parameters, ignores it.
  void TakeDamage(float damage);

  /// The player's collider touched something hurtful: the player unit its PlayerColliderMark names gets
  /// ApplyDamage when the entity is on the player layer and the game is not finished. Bullets share it.
  static void HurtPlayer(const engine::Contact& contact, const GameStateMachine* machine);

  EnemyState State() const { return _state; }
  float CurrentHealth() const { return _health; }
  bool CanApplyDamage() const { return _canApplyDamage; }
  bool IsDead() const { return _isDead; }
  EnemyType Type() const { return _type; }
  /// The parameters of its type, or none.
  const EnemyParam* Param() const { return _enemyParam ? &*_enemyParam : nullptr; }
  const std::vector<engine::Ref<CollisionDetector>>& CollisionDetectors() const { return _collisionDetectors; }

  void OnCreate() override;
  void OnLateFrameTick() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<EnemyBase>& t);

  /// The world-space canvas carrying the health bar.
  engine::Ref<engine::Canvas> _healBarCanvas;
  /// The bar: 0 (dead) to 1 (full).
  engine::Ref<engine::Slider> _healthBar;
  EnemyType _type = EnemyType::None;
  /// The bar's fill graphic, flashed white on a hit.
  engine::Ref<engine::Image> _fillSlider;
  /// What walks and turns.
  engine::Ref<engine::Transform> _movableObject;

 protected:
  /// The puppet reported a new state: Puppet leads to Move (Return after a fall), Unpinned to Fall,
  /// GetUp to GetUp.
  virtual void OnChangeState(engine::PuppetState state);
  virtual void SetState(EnemyState state);
  /// The health ran out: the bar's canvas goes off. The entity stays.
  virtual void Die();
  /// Runs when the component is destroyed.
  virtual void OnDestroyed() {}

  std::optional<EnemyParam> _enemyParam;
  float _health = 0.0f;
  EnemyState _state = EnemyState::None;

 private:
  static engine::Routine Immunity(engine::Ref<EnemyBase> self, float seconds);
  void FlashFill();

  engine::Color _hpColor{1.0f, 1.0f, 1.0f, 1.0f};
  engine::Ref<engine::Camera> _camera;
  std::vector<engine::Ref<CollisionDetector>> _collisionDetectors;
  bool _canApplyDamage = false;
  bool _isDead = false;
  engine::Ref<GameStateMachine> _gameStateMachine;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::EnemyBase, "Enemy.EnemyBase");

/*
 * Carries an enemy from contact to damage to death. OnContact first checks for the player, then
 * for a fast enough weapon, whose hit goes to TakeDamage; that lowers the health, updates the bar
 * and clears _canApplyDamage until the Immunity routine sets it again. Puppet reports go through
 * OnChangeState into the virtual SetState. OnCreate has to run before hits count, as it copies the
 * parameters that TakeDamage requires.
 */
#include "enemies/EnemyBase.h"

#include <cmath>

#include <fmt/format.h>

#include "core/GameStateMachine.h"
#include "core/SettingsFacade.h"
#include "enemies/CollisionDetector.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/LazySugar.h"
#include "framework/PlayerColliderMark.h"
#include "grabbables/Weapon.h"
#include "player/Player.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::EnemyBase);

namespace pelorin::game {

namespace {
constexpr float kFlashHalf = 0.25f;  // seconds to white, and as long back
}  // namespace

void EnemyBase::Reflect(engine::TypeBuilder<EnemyBase>& t) {
  PELORIN_FIELD(t, _healBarCanvas);
  PELORIN_FIELD(t, _healthBar);
  PELORIN_FIELD(t, _type);
  PELORIN_FIELD(t, _fillSlider);
  PELORIN_FIELD(t, _movableObject);
  t.Method("TakeDamage", &EnemyBase::TakeDamage);
}

void EnemyBase::OnCreate() {
  _camera = CommonGameplayFacade::_mainCamera();
  _collisionDetectors.clear();
  for (CollisionDetector* detector : ChildrenGets<CollisionDetector>()) {
    detector->SetEnemy(this);
    _collisionDetectors.emplace_back(detector);
  }
  _gameStateMachine = LazySugar::FindLazy<GameStateMachine>();
  // Read before a flash can run: FlashFill returns to this colour, so it must be the fill's
  // resting one.
  if (_fillSlider) _hpColor = _fillSlider->GetColor();
  _canApplyDamage = true;
  _enemyParam.reset();
  // A copy, not a pointer into the table: the settings asset may be reloaded under a live enemy.
  if (const auto* settings = SettingsFacade::gameData())
    for (const EnemyParam& p : settings->EnemyParams)
      if (p.Type == _type) {
        _enemyParam = p;
        break;
      }
  if (_enemyParam) {
    _health = _enemyParam->Health;
  } else {
    // A type value missing from the name table is logged as its number.
    const std::string* type = engine::EnumNames<EnemyType>::Table()->NameOf(static_cast<std::int64_t>(_type));
    engine::LogError(
        fmt::format(kNoParam, type ? *type : std::to_string(static_cast<int>(_type)), GetEntity().GetName()));
  }
}

void EnemyBase::HurtPlayer(const engine::Contact& contact, const GameStateMachine* machine) {
  const engine::Entity* other = contact.entity.Get();
  const auto* settings = SettingsFacade::gameData();
  if (!engine::IsPresent(other) || !settings || other->GetLayer() != settings->PlayerLayerID) return;
  // Without a machine the game counts as not finished, so the player is still hurt.
  if (machine && machine->IsGameFinished()) return;
  if (const auto* mark = other->GetComponent<PlayerColliderMark>())
    if (Player* player = mark->GetPlayer()) player->ApplyDamage();
}

void EnemyBase::OnContact(const engine::Contact& contact) {
  // Looked up again for as long as the reference is empty.
  if (!_gameStateMachine) _gameStateMachine = LazySugar::FindLazy<GameStateMachine>();
  // Comes before the immunity test below, so an immune or dead enemy still hurts the player.
  HurtPlayer(contact, _gameStateMachine.Get());

  const engine::Entity* other = contact.entity.Get();
  if (!engine::IsPresent(other) || !_canApplyDamage) return;
  const Weapon* weapon = other->GetComponent<Weapon>();
  const engine::Rigidbody* body = contact.rigidbody.Get();
  if (!weapon || !weapon->Param() || !body) return;
  // A body moving at 3 units per second gives 9, which reaches a VelocityToDamage of 9 but not one
  // of 10.
  const engine::Vector3 velocity = body->GetVelocity();
  // The threshold is a squared speed.
  if (glm::dot(velocity, velocity) >= weapon->Param()->VelocityToDamage) TakeDamage(weapon->Param()->Damage);
}

void EnemyBase::TakeDamage(float damage) {
  if (_isDead || !_enemyParam) return;
  _health -= damage;
  FlashFill();
  // With Health 100, a first hit of 30 sets the bar to 0.7. The test keeps a Health of 0 from
  // being a divisor.
  if (_healthBar) _healthBar->SetValue(_enemyParam->Health > 0.0f ? _health / _enemyParam->Health : 0.0f);
  _canApplyDamage = false;
  if (_health <= 0.0f) {
    // Set before Die, so that a further TakeDamage made from there is ignored. The return then
    // skips the routine, which leaves _canApplyDamage false.
    _isDead = true;
    Die();
    return;
  }
  // Not owned: switching the enemy off must not leave it immune for good.
  engine::RoutineRunner::Of(GetEngine()).Start(Immunity(engine::Ref<EnemyBase>(this), _enemyParam->DamageApplyDelay));
}

engine::Routine EnemyBase::Immunity(engine::Ref<EnemyBase> self, float seconds) {
  co_await engine::Routine::Seconds(seconds);
  // The enemy may have been destroyed or killed during the wait, hence the handle and the second
  // look at _isDead.
  if (self && !self->_isDead) self->_canApplyDamage = true;
}

void EnemyBase::FlashFill() {
  engine::Image* fill = _fillSlider.Get();
  if (!fill) return;
  // The tween outlives this call, so its closures hold a handle and cope with an image destroyed
  // meanwhile.
  engine::Ref<engine::Image> ref(fill);
  auto get = [ref] { return ref ? ref->GetColor() : engine::Color(); };
  auto set = [ref](const engine::Color& c) {
    if (ref) ref->SetColor(c);
  };
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::ColorTo(get, set, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), kFlashHalf));
  // Goes back to the stored colour, not to the one found at the start, which would be half white
  // if a flash were still running.
  sequence->Append(engine::Tweens::ColorTo(get, set, _hpColor, kFlashHalf));
  sequence->SetTarget(engine::Ref<engine::Object>(fill));
}

void EnemyBase::LookAt(const engine::Vector3& target, float time) {
  engine::Transform* movable = _movableObject.Get();
  if (!movable) return;
  const engine::Vector3 to = target - movable->GetPosition();
  // Only the turn about the vertical: the pitch of the look is dropped.
  if (to.x == 0.0f && to.z == 0.0f) return;
  // Yaw 0 faces +z, so x goes first: an offset of (1, 0, 0) gives 90 degrees, and (0, 0, -1) gives
  // 180.
  const float yaw = glm::degrees(std::atan2(to.x, to.z));
  engine::Tweens::Rotate(*movable, engine::Vector3(0.0f, yaw, 0.0f), time, engine::RotateMode::Fast);
}

void EnemyBase::OnChangeState(engine::PuppetState state) {
  switch (state) {
    case engine::PuppetState::Puppet:
      // Depends on the state before this report: Unpinned then Puppet gives Return, while
      // Unpinned, GetUp, Puppet gives Move, since GetUp has replaced Fall.
      SetState(_state == EnemyState::Fall ? EnemyState::Return : EnemyState::Move);
      break;
    case engine::PuppetState::Unpinned:
      SetState(EnemyState::Fall);
      break;
    case engine::PuppetState::GetUp:
      SetState(EnemyState::GetUp);
      break;
  }
}

void EnemyBase::SetState(EnemyState state) { _state = state; }

void EnemyBase::Die() {
  if (_healBarCanvas) _healBarCanvas->SetEnabled(false);
}

void EnemyBase::OnLateFrameTick() {
  engine::Camera* camera = _camera.Get();
  engine::Canvas* canvas = _healBarCanvas.Get();
  if (!camera || !canvas) return;
  engine::Transform& bar = canvas->GetTransform();
  // Uses the camera's direction, not its position, so the bar stays parallel to the view wherever
  // it is on screen. With a forward of (0, 0, 1), a bar at (2, 3, 5) looks at (2, 3, 4).
  bar.LookAt(bar.GetPosition() - camera->GetTransform().Forward());
}

void EnemyBase::OnDestroy() { OnDestroyed(); }

}  // namespace pelorin::game

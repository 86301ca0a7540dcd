/*
 * Walks a patrolling enemy along its path points in a loop and hands its puppet's state changes to
 * EnemyBase. OnFrameTick chooses the target by state: Move heads for the current path point,
 * Return for the position SetState stored at the fall. Both go through StepTowards, whose result
 * tells whether the target is reached.
 */
#include "enemies/Enemy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Enemy);

namespace pelorin::game {

namespace {
// Closer than this (squared, world units) and a point counts as reached.
constexpr float kReachedSquared = 0.1f;
// The walk animation's "Forward" per unit of walking speed.
constexpr float kForwardPerSpeed = 0.25f;
}  // namespace

void Enemy::Reflect(engine::TypeBuilder<Enemy>& t) {
  t.Base<EnemyBase>();
  PELORIN_FIELD(t, _pathPoints);
  PELORIN_FIELD(t, _puppet);
  PELORIN_FIELD(t, _animator);
}

void Enemy::OnCreate() {
  EnemyBase::OnCreate();
  if (engine::Puppet* puppet = _puppet.Get()) {
    _subscription = puppet->OnStateChanged.Add([this](engine::PuppetState s) { OnChangeState(s); },
                                               engine::Ref<engine::Object>(this));
    // Remembers the puppet that got the handler, so that OnDestroyed removes it from that same one
    // even if _puppet has changed meanwhile.
    _subscribed = puppet;
  }
}

void Enemy::OnDestroyed() {
  if (engine::Puppet* puppet = _subscribed.Get()) puppet->OnStateChanged.Remove(_subscription);
  _subscribed.Reset();
}

void Enemy::OnChangeState(engine::PuppetState state) { EnemyBase::OnChangeState(state); }

void Enemy::SetState(EnemyState state) {
  // Stored before the base class handles the fall; this is the place Return walks back to. A
  // repeated Fall overwrites it.
  if (state == EnemyState::Fall)
    if (const engine::Transform* movable = _movableObject.Get()) _lastPosition = movable->GetPosition();
  EnemyBase::SetState(state);
}

void Enemy::Die() {
  if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
  if (engine::Puppet* puppet = _puppet.Get()) {
    // Getting up is forbidden before the puppet is unpinned, so that it can't rise again once it
    // has gone down.
    puppet->SetCanGetUp(false);
    puppet->SetState(engine::PuppetState::Unpinned);
  }
  EnemyBase::Die();
}

void Enemy::OnFrameTick() {
  engine::Transform* movable = _movableObject.Get();
  if (_type != EnemyType::Patrol || !_enemyParam || !movable) return;
  switch (_state) {
    case EnemyState::Move: {
      if (_pathPoints.empty()) return;
      // An index outside the list, as after the list got shorter, starts the path over instead of
      // reading past its end.
      if (_pathPointsId < 0 || _pathPointsId >= static_cast<int>(_pathPoints.size())) _pathPointsId = 0;
      // A missing point holds the walk where it is.
      const engine::Transform* point = _pathPoints[static_cast<std::size_t>(_pathPointsId)].Get();
      if (!point) return;
      // The limit is squared: 0.1 means a point counts as reached within about 0.32 units.
      if (StepTowards(*movable, point->GetPosition()) < kReachedSquared) NextPoint();
      break;
    }
    case EnemyState::Return:
      // _pathPointsId is left alone during the fall and the return, so the patrol resumes towards
      // the point it was heading for.
      if (StepTowards(*movable, _lastPosition) < kReachedSquared) SetState(EnemyState::Move);
      break;
    case EnemyState::None:
    case EnemyState::Fall:
    case EnemyState::GetUp:
      break;
  }
}

// Moves by at most one frame's step and returns the squared distance left. At speed 2 and a frame
// of 0.02 s the step is 0.04; a target 1 unit away leaves 0.96, so it returns about 0.92 and sets
// "Forward" to 0.5.
float Enemy::StepTowards(engine::Transform& movable, const engine::Vector3& target) {
  const float speed = _enemyParam->Speed;
  const engine::Vector3 from = movable.GetPosition();
  const engine::Vector3 to = target - from;
  const float distance = glm::length(to);
  const float step = speed * GetEngine().GetTime().DeltaTime();
  // A step that would pass the target lands on it, which prevents overshooting, and a zero
  // distance is never divided by.
  const engine::Vector3 next = distance <= step || distance == 0.0f ? target : from + to / distance * step;
  movable.SetPosition(next);
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat("Forward", speed * kForwardPerSpeed);
  const engine::Vector3 left = target - next;
  return glm::dot(left, left);
}

void Enemy::NextPoint() {
  const int count = static_cast<int>(_pathPoints.size());
  // Wraps after the last point: three points go 0, 1, 2, 0. The list must not be empty, which
  // OnFrameTick checks before it gets here.
  _pathPointsId = _pathPointsId + 1 >= count ? 0 : _pathPointsId + 1;
  const engine::Transform* point = _pathPoints[static_cast<std::size_t>(_pathPointsId)].Get();
  if (point && _enemyParam) LookAt(point->GetPosition(), _enemyParam->RotateTime);
}

}  // namespace pelorin::game

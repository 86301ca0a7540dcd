#pragma once
#include <vector>

#include "enemies/EnemyBase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "engine/puppet/Puppet.h"

namespace pelorin::game {

/// The walking puppet enemy. It follows its puppet's reports (so it stands until the puppet first
/// reports Puppet); a patrol enemy then walks its loop of path points at its Speed, turning towards each
/// next point over RotateTime, and after a fall from which the puppet regains its balance without getting
/// up it walks back to where it fell first. At death its animation stops and its puppet goes limp for good.
class Enemy : public EnemyBase {
 public:
  int PathPointId() const { return _pathPointsId; }
  const engine::Vector3& LastPosition() const { return _lastPosition; }

  void OnCreate() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<Enemy>& t);

  /// The patrol loop, walked in order and wrapping to the first.
  std::vector<engine::Ref<engine::Transform>> _pathPoints;
  engine::Ref<engine::Puppet> _puppet;
  engine::Ref<engine::Animator> _animator;

 protected:
  void OnChangeState(engine::PuppetState state) override;
  void SetState(EnemyState state) override;
  void Die() override;
  void OnDestroyed() override;

 private:
  /// Steps the movable object towards a point; the squared distance left.
  float StepTowards(engine::Transform& movable, const engine::Vector3& target);
  void NextPoint();

  int _pathPointsId = 0;
  engine::Vector3 _lastPosition{0.0f};
  engine::Ref<engine::Puppet> _subscribed;
  engine::EventToken _subscription{};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Enemy, "Enemy.Enemy");

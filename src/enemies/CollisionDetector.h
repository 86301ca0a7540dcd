#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

class EnemyBase;

/// Sits on a collider of an enemy's body and hands its contacts to the enemy. Other code recognises a
/// part of an enemy's body by it. The enemy names itself here when it is created.
class CollisionDetector : public SmartScript {
 public:
  EnemyBase* Enemy() const { return _enemy.Get(); }
  void SetEnemy(engine::Ref<EnemyBase> enemy) { _enemy = std::move(enemy); }

  /// Forwarded to the enemy, unless this sits on the enemy's own entity, which hears its contacts itself.
  void OnContact(const engine::Contact& contact) override;

  static void Reflect(engine::TypeBuilder<CollisionDetector>& t) { PELORIN_FIELD(t, _enemy); }

 private:
  engine::Ref<EnemyBase> _enemy;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CollisionDetector, "CollisionDetector");

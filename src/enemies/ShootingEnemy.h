#pragma once
#include "enemies/EnemyBase.h"

namespace pelorin::game {

/// An enemy that stands where it was placed: health, bar and death as every enemy, no walk. Its shots
/// come from BulletSpawner components beside it, which work on their own.
class ShootingEnemy : public EnemyBase {
 public:
  static void Reflect(engine::TypeBuilder<ShootingEnemy>& t) { t.Base<EnemyBase>(); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ShootingEnemy, "Enemy.ShootingEnemy");

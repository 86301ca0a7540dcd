/*
 * Points set at creation, by damage, by healing or by a refill all go through one private write
 * that raises PointsChanged, so listeners hear of a hit before Damaged or Died. A hit ends in one
 * of two branches: Damaged, or Died followed by destruction. The maximum comes from the
 * component's own field or from an asset that is loaded on first need and then kept.
 */
#include "level/Health.h"

#include <algorithm>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Health);

namespace pelorin::game {

using engine::Failure;

void Health::OnCreate() { SetCurrentPoints(MaxPoints()); }

const HealthData* Health::Data() const {
  // Data given through SetHealthData is already held here, so it wins over `_healthData`.
  if (!_loadedData && _healthData.IsSet()) _loadedData = engine::Load(_healthData);
  return _loadedData.get();
}

float Health::MaxPoints() const {
  if (!isHealthDataMode) return _maxPoints;
  const HealthData* data = Data();
  if (!data) throw Failure(kNoHealthData);
  return static_cast<float>(data->maxPoints);
}

void Health::SetCurrentPoints(float points) {
  _currentPoints = points;
  PointsChanged.Raise();
}

void Health::ApplyDamage(engine::Entity* attacker, float damagePoints) {
  if (damagePoints <= 0.0f) throw Failure(kDamageNotPositive);
  // Hits after death stop here, so the death effect and Died are not repeated.
  if (_currentPoints <= 0.0f) return;
  SetCurrentPoints(_currentPoints - damagePoints);
  // Set before Damaged and Died, whose handlers can read LastAttacker; PointsChanged handlers
  // still see the previous attacker.
  _lastAttacker = attacker;
  // The points are not clamped: 3 points less 5 damage leaves -2, which counts as death.
  if (!(_currentPoints > 0.0f)) {
    SpawnEffect(_deathEffect);
    Died.Raise();
    GetEngine().Destroy(GetEntity());
  } else {
    SpawnEffect(_hitEffect);
    Damaged.Raise();
  }
}

void Health::Heal(float healPoints) {
  if (healPoints <= 0.0f) throw Failure(kHealNotPositive);
  SetCurrentPoints(std::min(_currentPoints + healPoints, _maxPoints));
}

void Health::SetMaxPoints(float newMaxPoints, bool needRefill) {
  if (newMaxPoints <= 0.0f) throw Failure(kMaxNotPositive);
  _maxPoints = newMaxPoints;
  if (needRefill) SetCurrentPoints(MaxPoints());
}

void Health::SpawnEffect(const engine::TemplateRef& effect) const {
  if (!effect.IsSet()) return;
  const engine::Transform& self = GetTransform();
  engine::Instantiate(effect, self.GetPosition(), self.GetRotation());
}

}  // namespace pelorin::game

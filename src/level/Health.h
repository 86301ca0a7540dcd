#pragma once
#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/HealthData.h"

namespace pelorin::game {

/// Hit points of anything that can be damaged, healed and destroyed. It raises its events when the
/// points change, on a hit and at death, clones its hit and death effects where it stands, and destroys
/// its own entity right after `Died`. The maximum is its own field, or a shared HealthData in data mode.
class Health : public SmartScript {
 public:
  static constexpr const char* kDamageNotPositive = "Damage points should be positive!";
  static constexpr const char* kHealNotPositive = "Heal points should be positive!";
  static constexpr const char* kMaxNotPositive = "Max points should be positive!";
  static constexpr const char* kNoHealthData = "Health data is not attached!";

  /// Raised once, when a damage brings the points to 0 or below; the entity is destroyed after it.
  engine::Event<> Died;
  /// Raised on every damage that leaves the health alive.
  engine::Event<> Damaged;
  /// Raised on every write of the current points, even one that leaves them as they were.
  engine::Event<> PointsChanged;

  /// Takes damage from an attacker (may be none). Fails with kDamageNotPositive for 0 or less; a dead
  /// health ignores it.
  void ApplyDamage(engine::Entity* attacker, float damagePoints);
  /// Adds points, capped by the component's own `_maxPoints` (in data mode too). Fails with
  /// kHealNotPositive for 0 or less.
  void Heal(float healPoints);
  /// Sets `_maxPoints`; with needRefill the current points become MaxPoints. Fails with kMaxNotPositive
  /// for 0 or less.
  void SetMaxPoints(float newMaxPoints, bool needRefill);

  /// The data asset's maximum in data mode (failing with kNoHealthData without one), else `_maxPoints`.
  float MaxPoints() const;
  float CurrentPoints() const { return _currentPoints; }
  /// The attacker of the last damage, or none.
  engine::Entity* LastAttacker() const { return _lastAttacker.Get(); }
  bool IsDead() const { return _currentPoints <= 0.0f; }

  /// Gives the health its data asset directly (code-built healths); files name it in `_healthData`.
  void SetHealthData(std::shared_ptr<const HealthData> data) { _loadedData = std::move(data); }

  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<Health>& t) {
    PELORIN_FIELD(t, _maxPoints);
    PELORIN_FIELD(t, _healthData);
    PELORIN_FIELD(t, _hitEffect);
    PELORIN_FIELD(t, _deathEffect);
    PELORIN_FIELD(t, isHealthDataMode);
    PELORIN_FIELD(t, _currentPoints);
  }

  /// Hit points of a full health when not in data mode; always the healing cap.
  float _maxPoints = 1.0f;
  /// The shared maximum used in data mode.
  engine::AssetRef<HealthData> _healthData;
  /// Cloned, unparented, at the health's pose on every hit that leaves it alive.
  engine::TemplateRef _hitEffect;
  /// Cloned likewise at death.
  engine::TemplateRef _deathEffect;
  /// True: the maximum comes from `_healthData`.
  bool isHealthDataMode = false;

 private:
  void SetCurrentPoints(float points);
  void SpawnEffect(const engine::TemplateRef& effect) const;
  const HealthData* Data() const;

  float _currentPoints = 0.0f;
  engine::Ref<engine::Entity> _lastAttacker;
  mutable std::shared_ptr<const HealthData> _loadedData;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Health, "Qorra.Gameplay.Health");

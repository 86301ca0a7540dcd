#include "grabbables/Weapon.h"

#include "grabbables/Shatter.h"

#include "core/SettingsFacade.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "framework/ComponentQueries.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Weapon);

namespace pelorin::game {

void Weapon::Reflect(engine::TypeBuilder<Weapon>& t) {
  PELORIN_FIELD(t, throwForceFactor);
  PELORIN_FIELD(t, _type);
  PELORIN_FIELD(t, _bloodEffect);
  PELORIN_FIELD(t, _destroyEffect);
  PELORIN_FIELD(t, _breakIntoPieces);
  PELORIN_FIELD(t, _dust);
  PELORIN_FIELD(t, _weaponVelocityToExplosiveForce);
  PELORIN_FIELD(t, _block);
  t.Method("Take", &Weapon::Take);
  t.Method("Drop", &Weapon::Drop);
  t.Method("SetPhysic", &Weapon::SetPhysic);
  t.Method("BreakIntoPieces", &Weapon::BreakIntoPieces);
}

void Weapon::OnCreate() {
  _param.reset();
  // A copy, not a pointer into the table: the settings asset may be reloaded under a live weapon.
  if (const auto* settings = SettingsFacade::gameData())
    for (const WeaponParam& p : settings->WeaponParams)
      if (p.Type == _type) {
        _param = p;
        break;
      }
  _rb = Get<engine::Rigidbody>();
  Init();
}

void Weapon::Take() {
  if (const auto* settings = SettingsFacade::gameData())
    GameplaySugar::SetLayerRecursively(&GetEntity(), settings->TempLayerID);
  OnTake.Raise();
  _state = WeaponState::Take;
}

void Weapon::Drop() {
  if (!_param) {
    engine::LogError("The weapon " + GetEntity().GetName() + " has no tuning record for its type " +
                     std::to_string(static_cast<int>(_type)) + " in GameplaySettings.WeaponParams");
    return;
  }
  // Not owned by the weapon: switching it or its entity off must not cancel the phase, or the weapon
  // would keep the temporary layer for good and a thrown limb's enemy would never count as killed.
  engine::RoutineRunner::Of(GetEngine()).Start(DropPhase(engine::Ref<Weapon>(this), _param->OffCollisionTime));
}

engine::Routine Weapon::DropPhase(engine::Ref<Weapon> self, float seconds) {
  co_await engine::Routine::Seconds(seconds);
  // Only destroying the weapon ends the phase early, and then quietly.
  if (!self) co_return;
  if (const auto* settings = SettingsFacade::gameData())
    GameplaySugar::SetLayerRecursively(&self->GetEntity(), settings->HookTargetLayerID);
  self->OnDrop.Raise();
  if (self) self->_state = WeaponState::Drop;
}

void Weapon::SetPhysic(bool value) {
  _block = false;
  if (_rb) _rb->SetKinematic(!value);
}

void Weapon::BreakIntoPieces() {
  const auto* settings = SettingsFacade::gameData();
  const float radius = settings ? settings->playerExplosiveRadius : 0.0f;
  const float partDestroyTime = settings ? settings->partDestroyTime : 0.0f;
  const float effectDelay = settings ? settings->ParticleDestrpyDelay : 0.0f;
  engine::Engine& engine = GetEngine();

  if (_dust) {
    const float force = _weaponVelocityToExplosiveForce.InputToOutput(_rb ? glm::length(_rb->GetVelocity()) : 0.0f);
    const engine::Vector3 centre = _rb ? _rb->GetPosition() : GetTransform().GetPosition();
    Shatter::ScatterPieces(*_dust, force, centre, radius, partDestroyTime, false);
  }
  if (_destroyEffect) Shatter::ReleaseEffect(*_destroyEffect, effectDelay);
  engine.Destroy(GetEntity());
}

}  // namespace pelorin::game

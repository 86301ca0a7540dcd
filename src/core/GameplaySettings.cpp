/*
 * Registers four settings classes as data assets and lists the fields that GameplaySettings
 * exposes to reflection. FlyingUISpawnSettings and HapticSettings describe their own fields inline
 * in their headers, so only their registration is here.
 */
#include "core/GameplaySettings.h"

#include "core/HapticSettings.h"
#include "core/UISettings.h"
#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::GameplaySettings);
PELORIN_REGISTER_DATA_ASSET(pelorin::game::FlyingUISpawnSettings);
PELORIN_REGISTER_DATA_ASSET(pelorin::game::UISettings);
PELORIN_REGISTER_DATA_ASSET(pelorin::game::HapticSettings);

namespace pelorin::game {

// Entries use the member identifiers themselves, so renaming or removing a member in the header
// means changing its line here too. WeaponParams, EnemyParams and zoomRelativeToVelocity hold
// structs that have their own Reflect.
void GameplaySettings::Reflect(engine::TypeBuilder<GameplaySettings>& t) {
  PELORIN_FIELD(t, net);
  PELORIN_FIELD(t, maxPartsVelocity);
  PELORIN_FIELD(t, partSlowDownFactor);
  PELORIN_FIELD(t, velocitySlowDownOnCabel);
  PELORIN_FIELD(t, cableVelocityAnimation);
  PELORIN_FIELD(t, cableVelocityGrowFactor);
  PELORIN_FIELD(t, startCableVelocity);
  PELORIN_FIELD(t, additionalZoomOnHookProp);
  PELORIN_FIELD(t, zoomRelativeToVelocity);
  PELORIN_FIELD(t, HookTargetLayerID);
  PELORIN_FIELD(t, PlayerLayerID);
  PELORIN_FIELD(t, hookRaycastExceptionLayer);
  PELORIN_FIELD(t, CheckOffset);
  PELORIN_FIELD(t, playerExplosiveRadius);
  PELORIN_FIELD(t, partDestroyTime);
  PELORIN_FIELD(t, WeaponParams);
  PELORIN_FIELD(t, TempLayerID);
  PELORIN_FIELD(t, ParticleDestrpyDelay);
  PELORIN_FIELD(t, EnemyParams);
  PELORIN_FIELD(t, PlatformSpeed);
  PELORIN_FIELD(t, MoveTime);
}

}  // namespace pelorin::game

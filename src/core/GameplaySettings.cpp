#include "core/GameplaySettings.h"

#include "core/HapticSettings.h"
#include "core/UISettings.h"
#include "engine/assets/DataAssetRegistry.h"

PELORIN_REGISTER_DATA_ASSET(Qorra::Gameplay::GameplaySettings);
PELORIN_REGISTER_DATA_ASSET(Qorra::Gameplay::FlyingUISpawnSettings);
PELORIN_REGISTER_DATA_ASSET(Qorra::UI::UISettings);
PELORIN_REGISTER_DATA_ASSET(Qorra::Utilities::HapticSettings);

namespace Qorra::Gameplay {

void GameplaySettings::Reflect(Pelorin::TypeBuilder<GameplaySettings>& t) {
  t.Field("net", &GameplaySettings::net);
  t.Field("maxPartsVelocity", &GameplaySettings::maxPartsVelocity);
  t.Field("partSlowDownFactor", &GameplaySettings::partSlowDownFactor);
  t.Field("velocitySlowDownOnCabel", &GameplaySettings::velocitySlowDownOnCabel);
  t.Field("cableVelocityAnimation", &GameplaySettings::cableVelocityAnimation);
  t.Field("cableVelocityGrowFactor", &GameplaySettings::cableVelocityGrowFactor);
  t.Field("startCableVelocity", &GameplaySettings::startCableVelocity);
  t.Field("additionalZoomOnHookProp", &GameplaySettings::additionalZoomOnHookProp);
  t.Field("zoomRelativeToVelocity", &GameplaySettings::zoomRelativeToVelocity);
  t.Field("HookTargetLayerID", &GameplaySettings::HookTargetLayerID);
  t.Field("PlayerLayerID", &GameplaySettings::PlayerLayerID);
  t.Field("hookRaycastExceptionLayer", &GameplaySettings::hookRaycastExceptionLayer);
  t.Field("CheckOffset", &GameplaySettings::CheckOffset);
  t.Field("playerExplosiveRadius", &GameplaySettings::playerExplosiveRadius);
  t.Field("partDestroyTime", &GameplaySettings::partDestroyTime);
  t.Field("WeaponParams", &GameplaySettings::WeaponParams);
  t.Field("TempLayerID", &GameplaySettings::TempLayerID);
  t.Field("ParticleDestrpyDelay", &GameplaySettings::ParticleDestrpyDelay);
  t.Field("EnemyParams", &GameplaySettings::EnemyParams);
  t.Field("PlatformSpeed", &GameplaySettings::PlatformSpeed);
  t.Field("MoveTime", &GameplaySettings::MoveTime);
}

}  // namespace Qorra::Gameplay

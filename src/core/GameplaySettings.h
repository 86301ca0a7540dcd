#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"

namespace Qorra {
enum class WeaponType : std::int32_t { None = 0, Box = 1, Shuriken = 2 };

/// The camera distance by speed (read by the camera zoom).
struct CameraZoomData {
  Pelorin::Vector2 velocityRange{0.0f, 0.0f};        ///< minimum and maximum speed, world units per second
  Pelorin::Vector2 cameraDistanceRange{0.0f, 0.0f};  ///< the distance at the minimum and at the maximum speed
  float lerpTime = 0.0f;                             ///< 0..1: share of the remaining gap closed per update

  static void Reflect(Pelorin::TypeBuilder<CameraZoomData>& t) {
    t.Field("velocityRange", &CameraZoomData::velocityRange);
    t.Field("cameraDistanceRange", &CameraZoomData::cameraDistanceRange);
    t.Field("lerpTime", &CameraZoomData::lerpTime);
  }
};
}  // namespace Qorra

namespace Enemy {
enum class EnemyType : std::int32_t { None = 0, Patrol = 1, Shooting = 2 };
}

namespace Qorra::Gameplay {

/// The parameters of one kind of weapon; a weapon takes the first entry of its type.
struct WeaponParam {
  WeaponType Type = WeaponType::None;
  float Damage = 0.0f;
  float VelocityToDamage = 0.0f;
  float DropForce = 0.0f;
  float OffCollisionTime = 0.0f;  ///< seconds

  static void Reflect(Pelorin::TypeBuilder<WeaponParam>& t) {
    t.Field("Type", &WeaponParam::Type);
    t.Field("Damage", &WeaponParam::Damage);
    t.Field("VelocityToDamage", &WeaponParam::VelocityToDamage);
    t.Field("DropForce", &WeaponParam::DropForce);
    t.Field("OffCollisionTime", &WeaponParam::OffCollisionTime);
  }
};

/// The parameters of one kind of enemy; an enemy takes the first entry of its type.
struct EnemyParam {
  Enemy::EnemyType Type = Enemy::EnemyType::None;
  float Health = 0.0f;
  float DamageApplyDelay = 0.0f;  ///< seconds
  float Speed = 0.0f;             ///< world units per second
  float RotateTime = 0.0f;        ///< seconds

  static void Reflect(Pelorin::TypeBuilder<EnemyParam>& t) {
    t.Field("Type", &EnemyParam::Type);
    t.Field("Health", &EnemyParam::Health);
    t.Field("DamageApplyDelay", &EnemyParam::DamageApplyDelay);
    t.Field("Speed", &EnemyParam::Speed);
    t.Field("RotateTime", &EnemyParam::RotateTime);
  }
};

/// Layers, cable, physics and the weapon and enemy tables. One asset, "GameplaySettings".
class GameplaySettings : public Utilities::SingletonData<GameplaySettings> {
 public:
  Pelorin::TemplateRef net;           ///< a template; not read by the game
  float maxPartsVelocity = 0.0f;      ///< world units per second
  float partSlowDownFactor = 0.0f;
  float velocitySlowDownOnCabel = 0.0f;
  float cableVelocityAnimation = 0.0f;   ///< not read by the game
  float cableVelocityGrowFactor = 0.0f;  ///< not read by the game
  float startCableVelocity = 1.0f;       ///< not read by the game
  float additionalZoomOnHookProp = 0.0f;  ///< world units of camera distance
  CameraZoomData zoomRelativeToVelocity;
  std::int32_t HookTargetLayerID = 0;    ///< layer 0..31
  std::int32_t PlayerLayerID = 0;        ///< layer 0..31
  std::uint32_t hookRaycastExceptionLayer = 0;  ///< layer mask; not read by the game
  float CheckOffset = 0.0f;
  float playerExplosiveRadius = 0.0f;    ///< world units
  float partDestroyTime = 0.0f;          ///< seconds
  std::vector<WeaponParam> WeaponParams;
  std::int32_t TempLayerID = 0;          ///< layer 0..31
  float ParticleDestrpyDelay = 0.0f;     ///< seconds
  std::vector<EnemyParam> EnemyParams;
  float PlatformSpeed = 0.0f;            ///< world units per second
  float MoveTime = 0.0f;                 ///< seconds

  static void Reflect(Pelorin::TypeBuilder<GameplaySettings>& t);
};

/// One flying-interface spawner's settings (any number of these assets).
class FlyingUISpawnSettings {
 public:
  Pelorin::Vector2 amplitude{0.0f, 0.0f};
  Pelorin::Vector3 swift{0.0f, 0.0f, 0.0f};
  std::int32_t moneyAddPerEach = 1;  ///< money per coin
  bool needMoneyChange = false;
  bool isRainAnimation = false;

  static void Reflect(Pelorin::TypeBuilder<FlyingUISpawnSettings>& t) {
    t.Field("amplitude", &FlyingUISpawnSettings::amplitude);
    t.Field("swift", &FlyingUISpawnSettings::swift);
    t.Field("moneyAddPerEach", &FlyingUISpawnSettings::moneyAddPerEach);
    t.Field("needMoneyChange", &FlyingUISpawnSettings::needMoneyChange);
    t.Field("isRainAnimation", &FlyingUISpawnSettings::isRainAnimation);
  }
};

}  // namespace Qorra::Gameplay

PELORIN_ENUM_NAMES(Qorra::WeaponType, {{"None", 0}, {"Box", 1}, {"Shuriken", 2}});
PELORIN_ENUM_NAMES(Enemy::EnemyType, {{"None", 0}, {"Patrol", 1}, {"Shooting", 2}});

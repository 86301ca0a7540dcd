#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/SingletonData.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"

namespace pelorin::game {
enum class WeaponType : std::int32_t { None = 0, Box = 1, Shuriken = 2 };

/// The camera distance by speed (read by the camera zoom).
struct CameraZoomData {
  engine::Vector2 velocityRange{0.0f, 0.0f};        ///< minimum and maximum speed, world units per second
  engine::Vector2 cameraDistanceRange{0.0f, 0.0f};  ///< the distance at the minimum and at the maximum speed
  float lerpTime = 0.0f;                            ///< 0..1: share of the remaining gap closed per update

  static void Reflect(engine::TypeBuilder<CameraZoomData>& t) {
    PELORIN_FIELD(t, velocityRange);
    PELORIN_FIELD(t, cameraDistanceRange);
    PELORIN_FIELD(t, lerpTime);
  }
};
}  // namespace pelorin::game

namespace pelorin::game {
enum class EnemyType : std::int32_t { None = 0, Patrol = 1, Shooting = 2 };
}  // namespace pelorin::game

namespace pelorin::game {

/// The parameters of one kind of weapon; a weapon takes the first entry of its type.
struct WeaponParam {
  WeaponType Type = WeaponType::None;
  float Damage = 0.0f;
  float VelocityToDamage = 0.0f;
  float DropForce = 0.0f;
  float OffCollisionTime = 0.0f;  ///< seconds

  static void Reflect(engine::TypeBuilder<WeaponParam>& t) {
    PELORIN_FIELD(t, Type);
    PELORIN_FIELD(t, Damage);
    PELORIN_FIELD(t, VelocityToDamage);
    PELORIN_FIELD(t, DropForce);
    PELORIN_FIELD(t, OffCollisionTime);
  }
};

/// The parameters of one kind of enemy; an enemy takes the first entry of its type.
struct EnemyParam {
  EnemyType Type = EnemyType::None;
  float Health = 0.0f;
  float DamageApplyDelay = 0.0f;  ///< seconds
  float Speed = 0.0f;             ///< world units per second
  float RotateTime = 0.0f;        ///< seconds

  static void Reflect(engine::TypeBuilder<EnemyParam>& t) {
    PELORIN_FIELD(t, Type);
    PELORIN_FIELD(t, Health);
    PELORIN_FIELD(t, DamageApplyDelay);
    PELORIN_FIELD(t, Speed);
    PELORIN_FIELD(t, RotateTime);
  }
};

/// Layers, cable, physics and the weapon and enemy tables. One asset, "GameplaySettings".
class GameplaySettings : public SingletonData<GameplaySettings> {
 public:
  engine::TemplateRef net;        ///< a template; not read by the game
  float maxPartsVelocity = 0.0f;  ///< world units per second
  float partSlowDownFactor = 0.0f;
  float velocitySlowDownOnCabel = 0.0f;
  float cableVelocityAnimation = 0.0f;    ///< not read by the game
  float cableVelocityGrowFactor = 0.0f;   ///< not read by the game
  float startCableVelocity = 1.0f;        ///< not read by the game
  float additionalZoomOnHookProp = 0.0f;  ///< world units of camera distance
  CameraZoomData zoomRelativeToVelocity;
  std::int32_t HookTargetLayerID = 0;           ///< layer 0..31
  std::int32_t PlayerLayerID = 0;               ///< layer 0..31
  std::uint32_t hookRaycastExceptionLayer = 0;  ///< layer mask; not read by the game
  float CheckOffset = 0.0f;
  float playerExplosiveRadius = 0.0f;  ///< world units
  float partDestroyTime = 0.0f;        ///< seconds
  std::vector<WeaponParam> WeaponParams;
  std::int32_t TempLayerID = 0;       ///< layer 0..31
  float ParticleDestrpyDelay = 0.0f;  ///< seconds
  std::vector<EnemyParam> EnemyParams;
  float PlatformSpeed = 0.0f;  ///< world units per second
  float MoveTime = 0.0f;       ///< seconds

  static void Reflect(engine::TypeBuilder<GameplaySettings>& t);
};

/// One flying-interface spawner's settings (any number of these assets).
class FlyingUISpawnSettings {
 public:
  engine::Vector2 amplitude{0.0f, 0.0f};
  engine::Vector3 swift{0.0f, 0.0f, 0.0f};
  std::int32_t moneyAddPerEach = 1;  ///< money per coin
  bool needMoneyChange = false;
  bool isRainAnimation = false;

  static void Reflect(engine::TypeBuilder<FlyingUISpawnSettings>& t) {
    PELORIN_FIELD(t, amplitude);
    PELORIN_FIELD(t, swift);
    PELORIN_FIELD(t, moneyAddPerEach);
    PELORIN_FIELD(t, needMoneyChange);
    PELORIN_FIELD(t, isRainAnimation);
  }
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::WeaponType, "Qorra.WeaponType", {{"None", 0}, {"Box", 1}, {"Shuriken", 2}});
PELORIN_ENUM_NAMES(pelorin::game::EnemyType, "Enemy.EnemyType", {{"None", 0}, {"Patrol", 1}, {"Shooting", 2}});

PELORIN_CONTENT_NAME(pelorin::game::FlyingUISpawnSettings, "Qorra.Gameplay.FlyingUISpawnSettings");
PELORIN_CONTENT_NAME(pelorin::game::GameplaySettings, "Qorra.Gameplay.GameplaySettings");

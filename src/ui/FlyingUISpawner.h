#pragma once
#include <memory>

#include "core/GameplaySettings.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "level/Pool.h"
#include "ui/FlyingUIIcon.h"

namespace pelorin::game {

class FlyingUIPoolMember;

/// Sends interface coins from a point of the world or of the screen to the money icon (or raining
/// upwards), taking them from a pool of flying coins. The coins grow or shrink from the flying-coin
/// settings' startScale to endScale while they fly, and each one punches the icon when its flight ends.
///
/// Money: a spawn of n coins adds n, `updateMoneyDbDelay` seconds of real time later; with the spawn
/// settings' needMoneyChange each coin adds moneyAddPerEach as well when it lands.
class FlyingUISpawner : public SmartScript {
 public:
  /// Finds the camera and the coin icon of the scene, and fills the pool when nothing filled it yet.
  void OnCreate() override;

  /// `count` coins from `from` (a screen point in pixels when `isPositionUI`, else a world point), then
  /// the money for them after the delay. Settings none: the default ones.
  void Spawn(const engine::Vector3& from, int count, bool isPositionUI,
             const std::shared_ptr<const FlyingUISpawnSettings>& settings = nullptr);
  /// One coin, and no delayed money. None when the coin could not be sent (logged).
  FlyingUIPoolMember* Spawn(const engine::Vector3& from, bool isPositionUI,
                            std::shared_ptr<const FlyingUISpawnSettings> settings = nullptr);

  /// `count` coins from the pointer's screen point, for show only: they carry no money, as what they
  /// stand for is paid by whoever wired the call (the claim button pays the level's reward itself).
  void SpawnFromPointer(int count);

  /// The settings used when a spawn passes none: the asset `_defaultSpawnSettings` names, else the
  /// defaults of the class.
  const std::shared_ptr<const FlyingUISpawnSettings>& DefaultSpawnSettings();
  FlyingUIIcon* CoinIcon() const { return _coinIcon.Get(); }

  static void Reflect(engine::TypeBuilder<FlyingUISpawner>& t) {
    PELORIN_FIELD(t, _flyingUIPool);
    PELORIN_FIELD(t, _defaultSpawnSettings);
    t.Method("SpawnFromPointer", &FlyingUISpawner::SpawnFromPointer);
  }

  /// The pool of flying coins; its template's root carries a FlyingUIPoolMember. It is best placed under a
  /// screen-space canvas, whose world positions are screen pixels.
  engine::Ref<Pool> _flyingUIPool;
  engine::AssetRef<FlyingUISpawnSettings> _defaultSpawnSettings;

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<FlyingUIIcon> _coinIcon;
  std::shared_ptr<const FlyingUISpawnSettings> _defaults;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FlyingUISpawner, "Qorra.FlyingUISpawner");

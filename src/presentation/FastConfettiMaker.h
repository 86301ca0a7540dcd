#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"
#include "level/PoolType.h"

namespace pelorin::game {

/// Bursts of pooled confetti around its position for as long as it stays enabled: every `_spawnDelay`
/// seconds of scaled time one clone of the `vfx` pool type, through the scene's PoolHub, at a random
/// point of the box of half-size `_spawnRange` around the component. Found disabled before a burst, it
/// stops for good. Meant to sit on a win effect that is switched on when the level is won.
class FastConfettiMaker : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<FastConfettiMaker>& t) {
    PELORIN_FIELD(t, vfx);
    PELORIN_FIELD(t, _spawnDelay);
    PELORIN_FIELD(t, _spawnRange);
  }

  /// The pooled confetti effect.
  engine::AssetRef<PoolType> vfx;
  /// Seconds of scaled time between bursts.
  float _spawnDelay = 0.2f;
  /// Half-size of the spawn box on each axis, world units.
  float _spawnRange = 1.0f;

 private:
  static engine::Routine Spawning(engine::Ref<FastConfettiMaker> self);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FastConfettiMaker, "FastConfettiMaker");

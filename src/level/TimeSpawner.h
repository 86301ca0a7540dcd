#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Clones its template on a random timer, at its own position and rotation and without a parent: once on
/// its first frame tick, then each time a delay drawn from `_delayBetweenSpawns` has passed (scaled time).
class TimeSpawner : public SmartScript {
 public:
  void OnFrameTick() override;

  /// When the next clone is due, scaled seconds since the engine started.
  double TimeOfNextSpawn() const { return _timeOfNextSpawn; }

  static void Reflect(engine::TypeBuilder<TimeSpawner>& t) {
    t.Field("template", &TimeSpawner::prefab);
    PELORIN_FIELD(t, _delayBetweenSpawns);
  }

  /// What is cloned.
  engine::TemplateRef prefab;
  /// Range of the pause between two clones, seconds of scaled time.
  engine::FloatRange _delayBetweenSpawns{1.0f, 1.0f};

 private:
  double _timeOfNextSpawn = 0.0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::TimeSpawner, "Qorra.Gameplay.TimeSpawner");

#pragma once
#include "engine/assets/Reflection.h"
#include "level/SpawnTrigger.h"

namespace pelorin::game {

/// Spawns exactly once, `_delayBetweenSpawns` seconds (scaled time) after its start. Destroying it
/// before then cancels the spawn.
class TimeSpawnTrigger : public SpawnTrigger {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<TimeSpawnTrigger>& t) {
    t.Base<SpawnTrigger>();
    PELORIN_FIELD(t, _delayBetweenSpawns);
  }

  /// Seconds of scaled time from start to the spawn.
  float _delayBetweenSpawns = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::TimeSpawnTrigger, "Qorra.Gameplay.TimeSpawnTrigger");

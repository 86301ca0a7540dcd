#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Clones a bullet template at its own world position, unturned and unparented, every `delay` seconds of
/// scaled time from its start on (the first one `delay` seconds after it); it never stops by itself. A
/// spawner without a template or without a positive delay logs the problem once and clones nothing.
class BulletSpawner : public SmartScript {
 public:
  /// Clones one bullet now and schedules the next.
  void Spawn();
  int SpawnedCount() const { return _spawned; }

  void OnStart() override;

  static void Reflect(engine::TypeBuilder<BulletSpawner>& t) {
    PELORIN_FIELD(t, bullet);
    PELORIN_FIELD(t, delay);
    t.Method("Spawn", &BulletSpawner::Spawn);
  }

  /// The bullet template.
  engine::TemplateRef bullet;
  /// Seconds between bullets.
  float delay = 1.0f;

 private:
  void ScheduleNext();

  int _spawned = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::BulletSpawner, "BulletSpawner");

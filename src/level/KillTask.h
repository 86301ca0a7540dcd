#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "grabbables/ThrowableEnemy.h"

namespace pelorin::game {

/// Counts the level's throwable enemies that are dead. The enemies are the active ones in the scene just
/// before the task's first frame tick; enemies created later are not counted. A door and a label read the
/// count; the task itself pushes no game state.
///
/// Each enemy counts once: the list holds every enemy once, and an enemy stays counted once it was seen
/// killed, also when its body is destroyed afterwards, so the count never goes back down.
class KillTask : public SmartScript {
 public:
  /// The enemies seen killed so far, updated each frame tick.
  std::int32_t EnemiesKilled() const { return _enemiesKilled; }
  /// The count has reached the target (a count past it, when enemies die together, is complete too).
  bool IsCompleted() const { return _enemiesKilled >= killDesiredCount; }
  /// The enemies collected before the first frame tick (an entry may be missing by now).
  const std::vector<engine::Ref<ThrowableEnemy>>& Enemies() const { return enemies; }

  /// Collects the scene's active throwable enemies.
  void OnStart() override;
  /// Recounts the killed enemies.
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<KillTask>& t) { PELORIN_FIELD(t, killDesiredCount); }

  /// The number of dead enemies that opens the door.
  std::int32_t killDesiredCount = 1;

 private:
  std::vector<engine::Ref<ThrowableEnemy>> enemies;
  /// Beside `enemies`: the entry was seen killed.
  std::vector<bool> _counted;
  std::int32_t _enemiesKilled = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::KillTask, "Qorra.KillTask");

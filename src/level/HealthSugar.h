#pragma once
#include "engine/core/Entity.h"

namespace pelorin::game {

/// Kill shortcuts: deal a health its full maximum, or destroy an entity that has no health.
class HealthSugar {
 public:
  /// Kills the target: with a Health on it (or, with checkHierarchy, on it or its active descendants,
  /// then on it or its ancestors), deals it MaxPoints of damage from `killer` after `delay` seconds of
  /// real time; without one, destroys the target entity after `delay` seconds of game time. A missing
  /// target is passed over.
  static void Kill(engine::Entity* target, engine::Entity* killer, float delay = 0.0f, bool checkHierarchy = false);
  /// Kill with the target as its own killer.
  static void KillSelf(engine::Entity* target, float delay = 0.0f, bool checkHierarchy = false) {
    Kill(target, target, delay, checkHierarchy);
  }
};

}  // namespace pelorin::game

#pragma once
#include <vector>

#include "engine/assets/ContentProblem.h"
#include "engine/core/Engine.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// The references between a level's kill task, its door and its enemies, in a scene just loaded as for
/// a game: a door without its task never opens; a task with no throwable enemy to count, or with a target
/// above the enemies there are, never opens its door.
class LevelObjectsCheck {
 public:
  /// Adds a problem of the active scene's file for each broken reference.
  static void Run(Engine& engine, std::vector<ContentProblem>& problems);
};

}  // namespace pelorin::app

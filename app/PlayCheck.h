#pragma once
#include <vector>

#include "engine/assets/ContentProblem.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// Plays what the content check reads, the way the game would, so that the check reports what play would
/// hit: each scene of the build, and each template alone in an empty scene, gets an engine of its own set
/// up as for a game (stores in memory: nothing is read from or written to disk), is activated and runs a
/// few frames. Every error line logged meanwhile, and every failure that escapes, is a problem of the
/// file that was playing (the running scene's, after a scene has loaded another). A scene of the build
/// that is level n of the core settings carries a `Qorra.Gameplay.Level` whose `_sceneNumber` is n.
class PlayCheck {
 public:
  /// Frames each scene and template runs after its activation, of 1/60 s each.
  static constexpr int kFrames = 30;

  /// A content check pass. Files that already have a problem are passed over: they don't load.
  static void Run(std::vector<ContentProblem>& problems);
};

}  // namespace pelorin::app

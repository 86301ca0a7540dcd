#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace pelorin::engine {

/// resources/build.json: {"scenes": ["Start", "Level_1", ...]}, the start scene first.
class BuildFile {
 public:
  /// The scenes of the build. A ContentFailure when the file is missing or wrong.
  static std::vector<std::string> Read();

  /// Gives the engine its content: the build's scene list (SceneManager::SetBuild) and a scene source that
  /// loads scene files by name. A ContentFailure when build.json is missing or wrong.
  static void Install(Engine& engine);
};

}  // namespace pelorin::engine

#pragma once
#include "engine/assets/BuildFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// Readies an engine to play a shipped level as a headless run does: a phone-sized portrait screen,
/// physics, the camera brain, the interface, and the build's scenes, so that a claimed win goes on to the
/// next level.
inline void SetUpLikeAHeadlessRun(Engine& engine) {
  engine.GetInput().SetScreenSize({540, 960});
  PhysicsWorld::Of(engine);
  engine.AddModule<CameraBrain>();
  engine.AddModule<UiSystem>();
  BuildFile::Install(engine);
}

}  // namespace pelorin::testing

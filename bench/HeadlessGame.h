#pragma once
#include <memory>

#include "engine/assets/BuildFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::bench {

/// Gives an engine what a headless run of the game has: a phone's portrait screen, the build's scenes,
/// physics, the camera brain, the interface and a silent mixer; the log kept off the terminal.
inline void SetUpHeadlessGame(engine::Engine& engine) {
  engine.GetLog().SetEcho(false);
  engine.GetInput().SetScreenSize({540, 960});
  engine::BuildFile::Install(engine);
  engine::PhysicsWorld::Of(engine);
  engine.AddModule<engine::CameraBrain>();
  engine.AddModule<engine::UiSystem>();
  engine.AddModule<engine::AudioMixer>(std::make_unique<engine::SilentAudioBackend>());
}

}  // namespace pelorin::bench

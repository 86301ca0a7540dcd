#include "app/Game.h"

#include <cstdlib>

#include "engine/assets/BuildFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/core/StartupSteps.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/SdlRumbleBackend.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/WebVibrateBackend.h"
#endif
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/Stores.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::app {
using namespace pelorin::engine;

void UseDefaultResources() {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot(PELORIN_RESOURCES_DIR);
}

void SetUpGame(Engine& engine, const GameOptions& options) {
  Stores& stores = Stores::Of(engine);
  if (!options.inMemoryProgress) {
    if (!options.dataDirectory.empty()) stores.SetDataDirectory(options.dataDirectory);
    if (!stores.OpenUserDatabase()) throw Failure(stores.Refusal());
  }

  BuildFile::Install(engine);
  PhysicsWorld::Of(engine);
  // Runs with and without pictures frame the same: the main camera follows the live virtual camera.
  if (!engine.GetModule<CameraBrain>()) engine.AddModule<CameraBrain>();
  engine.AddModule<UiSystem>();
  std::unique_ptr<AudioBackend> sound;
  if (options.devices) sound = SdlAudioBackend::Open();
  if (!sound) sound = std::make_unique<SilentAudioBackend>();
  engine.AddModule<AudioMixer>(std::move(sound));
#ifdef __EMSCRIPTEN__
  // A phone's browser vibrates the phone itself.
  using DeviceHaptics = WebVibrateBackend;
#else
  using DeviceHaptics = SdlRumbleBackend;
#endif
  engine.AddModule<Haptics>(options.devices ? std::make_unique<DeviceHaptics>() : nullptr);

  if (options.beforeFirstScene) options.beforeFirstScene(engine);

  // The marked start-up operations (the publisher's root manager) run once the systems they use exist,
  // before the first scene's components wake.
  StartupSteps::RunOnce(engine);

  const auto& build = engine.Scenes().Build();
  const std::string first = options.scene.empty() ? (build.empty() ? std::string() : build.front()) : options.scene;
  if (first.empty()) throw Failure("resources/build.json lists no scenes");
  if (!engine.Scenes().LoadNow(first)) throw Failure("The scene '" + first + "' could not be loaded (see the log)");
}

}  // namespace pelorin::app

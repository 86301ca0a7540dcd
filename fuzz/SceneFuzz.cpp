// A scene file read and built into a scene of a headless engine, as a level is loaded.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  static engine::Engine& engineRef = []() -> engine::Engine& {
    static engine::Engine engine;
    engine.GetLog().SetEcho(false);
    return engine;
  }();
  const auto file = resources.Write("scenes/Fuzz.json", data, size);
  // Loaded into the engine's own scene and unloaded the way a scene change does, so every component
  // leaves the engine's modules as it would in play.
  testing::ExpectReadOrFailure([&] { engine::SceneFile::LoadFile(engineRef.ActiveScene(), file); });
  engineRef.Scenes().UnloadAll();
  return 0;
}

// What recording costs a frame: the state hash of a level in play, whole and part by part, on top of the
// frame itself. The level is the last one, which carries the most bodies and entities.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/replay/StateHash.h"
#include "engine/store/Stores.h"
#include "player/InputScript.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

/// Level_12 a few seconds into its script: the agent swinging, the enemies up, the level's money saved.
struct LevelInPlay {
  LevelInPlay() {
    if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    Stores::Of(engine).GetPreferences().SetInt("Money", 120);
    if (!SceneFile::Load(engine.ActiveScene(), "Level_12"))
      throw std::runtime_error("no Level_12 scene in " + ResourceRoot().string());
    engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_12Run")));
    for (int i = 0; i < 240; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  Engine engine;
};

void BM_StateHash(benchmark::State& state) {
  LevelInPlay level;
  const StateHash hash = StateHash();
  for (auto _ : state) benchmark::DoNotOptimize(hash.Compute(level.engine));
  state.counters["bodies"] = static_cast<double>(PhysicsWorld::Of(level.engine).BodyCount());
  state.counters["entities"] = static_cast<double>(level.engine.ActiveScene().Entities().size());
}
BENCHMARK(BM_StateHash)->Unit(benchmark::kMicrosecond);

// One part alone (the argument is its place in the engine's state hash: time, input, random, bodies,
// entities, stores; the game's part, its few states, adds next to nothing).
void BM_StateHashPart(benchmark::State& state) {
  LevelInPlay level;
  const StateHash all = StateHash();
  const auto index = static_cast<std::size_t>(state.range(0));
  state.SetLabel(all.Names()[index]);
  for (auto _ : state) {
    StateHasher h;
    all.ComputePart(index, level.engine, h);
    benchmark::DoNotOptimize(h.Value());
  }
}
BENCHMARK(BM_StateHashPart)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace

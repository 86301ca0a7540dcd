// Budget of a level: a headless frame of Level_3 while its shipped input script plays, under 0.5 ms. The
// script swings past the spikes, the patrol enemy, the moving anchor and the shooting enemy, throws both
// enemies, goes through the opened door and reaches the finish.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

/// Frames after which a run starts over even when it was not won (it is won well before).
constexpr int kMostFrames = 1500;

/// A level loaded into a new engine with what a headless run has, its script playing.
struct ScriptedLevel {
  explicit ScriptedLevel(const std::string& name) {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(engine.ActiveScene(), name))
      throw std::runtime_error("no " + name + " scene in " + ResourceRoot().string());
    engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf(name + "Run")));
  }
  bool Won() {
    const GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    return machine && machine->Count<WinState>() > 0;
  }

  Engine engine;
};

// The whole frame: input, physics of the swinging agent and the ragdolls, the enemies' walk and shots,
// the platform, the door's animation, the camera. The run starts over at the win, before the level would
// be left.
void BM_Level3Frame(benchmark::State& state) {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
  auto level = std::make_unique<ScriptedLevel>("Level_3");
  int frame = 0, runs = 0, won = 0;
  for (auto _ : state) {
    level->engine.RunFrame(1.0f / 60.0f);
    const bool isWon = level->Won();
    if (++frame == kMostFrames || isWon) {
      ++runs;
      won += isWon ? 1 : 0;
      state.PauseTiming();
      level.reset();
      level = std::make_unique<ScriptedLevel>("Level_3");
      frame = 0;
      state.ResumeTiming();
    }
  }
  // Runs played to their end, and how many of them the script won.
  state.counters["runs"] = runs;
  state.counters["won"] = won;
}
BENCHMARK(BM_Level3Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

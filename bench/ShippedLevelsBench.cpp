// Budgets of every shipped scene of resources/build.json: loading it under 20 ms, and 60 frames a second at
// 540x960 on the software renderer (Mesa's llvmpipe where there is no GPU) while the level's input script
// plays it, interface and all. One benchmark of each kind per scene, named after it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/render/EglContext.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

/// Frames after which a played level starts over even when it was not won.
constexpr int kMostFrames = 3600;

/// An engine with what a game run has (the build, physics, cameras, the interface, a silent mixer; the
/// stores in memory), and with `pictures` a renderer drawing off-screen at the phone's size.
struct GameEngine {
  explicit GameEngine(EglContext* pictures) {
    pelorin::bench::SetUpHeadlessGame(engine);
    if (pictures) {
      auto owned = std::make_unique<GLRenderBackend>(true);
      backend = owned.get();
      engine.AddModule<Renderer>(std::move(owned));
    }
  }
  ~GameEngine() {
    if (backend) backend->Release();
  }
  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  void Load(const std::string& scene) {
    if (!engine.Scenes().LoadNow(scene)) throw std::runtime_error("the scene " + scene + " did not load");
  }

  Engine engine;
  GLRenderBackend* backend = nullptr;
};

void UseResources() {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
}

// A scene loaded into an engine that has loaded nothing yet: its file read, its templates read and cloned,
// every component created. Engine set-up and tear-down are left out of the time.
void BM_LoadScene(benchmark::State& state, const std::string& scene) {
  UseResources();
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<GameEngine>(nullptr);
    state.ResumeTiming();
    game->Load(scene);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

// A whole frame as the player sees it: input, the level's play, the interface, and the picture drawn to its
// last pixel. The level's input script plays it (the scene as it stands, for the start screen), and it starts
// over at the win, before the level would be left.
void BM_PlayScene540x960(benchmark::State& state, const std::string& scene) {
  UseResources();
  std::unique_ptr<EglContext> context = EglContext::Create();
  if (!context) {
    state.SkipWithError("no off-screen OpenGL context on this machine");
    return;
  }
  const std::filesystem::path script = InputScript::PathOf(scene + "Run");
  auto start = [&] {
    auto game = std::make_unique<GameEngine>(context.get());
    game->Load(scene);
    if (std::filesystem::exists(script)) game->engine.AddModule<InputScript>(InputScript::Load(script));
    return game;
  };
  auto game = start();
  int frame = 0, runs = 0, won = 0;
  for (auto _ : state) {
    game->engine.RunFrame(1.0f / 60.0f);
    game->backend->Finish();
    const GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    const bool isWon = machine && machine->Count<WinState>() > 0;
    if (++frame == kMostFrames || isWon) {
      ++runs;
      won += isWon ? 1 : 0;
      state.PauseTiming();
      game.reset();
      game = start();
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["won"] = won;
  game.reset();
}

// One benchmark of each kind per scene of the build, registered before the benchmarks run.
const bool kRegistered = [] {
  UseResources();
  std::vector<std::string> scenes;
  try {
    scenes = BuildFile::Read();
  } catch (const std::exception&) {
    return false;  // no resources here: nothing to measure
  }
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_LoadScene/" + scene).c_str(), BM_LoadScene, scene)->Unit(benchmark::kMillisecond);
  for (const std::string& scene : scenes)
    benchmark::RegisterBenchmark(("BM_PlayScene540x960/" + scene).c_str(), BM_PlayScene540x960, scene)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        // Long enough for most of a level's script: its enemies, its door and its finish, not only its start.
        ->MinTime(6.0);
  return true;
}();

}  // namespace

// Budget of a level's picture: 60 frames per second at 540x960 on the machine's GL (Mesa's llvmpipe here)
// for every level of the build, while its shipped input script plays. A frame is the whole frame (game,
// physics, interface) with its pixels finished, as the player waits for it. Levels without a scene or a
// script yet are skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kWidth = 540, kHeight = 960;
/// Frames after which a run starts over even when it was not won.
constexpr int kMostFrames = 1500;

/// A level drawn off-screen while its script plays; `pictures` is null where no GL context can be made.
struct DrawnLevel {
  explicit DrawnLevel(const std::string& name) {
    engine.GetLog().SetEcho(false);
    pictures = OffscreenRenderer::Create(engine, kWidth, kHeight);
    if (!pictures) return;
    backend = dynamic_cast<GLRenderBackend*>(&pictures->GetRenderer().GetBackend());
    PhysicsWorld::Of(engine);
    loaded = SceneFile::Load(engine.ActiveScene(), name);
    if (loaded) engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf(name + "Run")));
  }
  bool Won() {
    const GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    return machine && machine->Count<WinState>() > 0;
  }
  void Frame() {
    engine.RunFrame(1.0f / 60.0f);
    if (backend) backend->Finish();  // the frame counts once its pixels are done
  }

  Engine engine;
  std::unique_ptr<OffscreenRenderer> pictures;
  GLRenderBackend* backend = nullptr;
  bool loaded = false;
};

void BM_LevelFrameDrawn540x960(benchmark::State& state) {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
  const std::string name = "Level_" + std::to_string(state.range(0));
  if (!std::filesystem::exists(InputScript::PathOf(name + "Run"))) {
    state.SkipWithError(("no input script for " + name).c_str());
    return;
  }
  auto level = std::make_unique<DrawnLevel>(name);
  if (!level->pictures || !level->loaded) {
    state.SkipWithError(level->pictures ? ("no scene " + name).c_str() : "no off-screen OpenGL context here");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    level->Frame();
    if (++frame == kMostFrames || level->Won()) {
      state.PauseTiming();
      level.reset();
      level = std::make_unique<DrawnLevel>(name);
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrameDrawn540x960)->DenseRange(1, 12)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

// Budget of the camera effects: a headless frame of Level_2 while its shipped input script plays, with
// every camera effect at work, under 0.5 ms. The rig's follow camera follows the agent, zooms with its
// speed and while a prop is hooked and is kept shaking; a distance tween plays at the start; the screen
// effects' confetti is kept playing through its effect camera; an entity rides on the main camera, which
// keeps a depth texture. Whatever else the level's content holds (the agent's body and its arms, the
// enemies, sounds and effects) plays as in the game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"
#include "presentation/AttachSelfToCameraOnStart.h"
#include "presentation/CameraDistanceAnimation.h"
#include "presentation/CameraShaker.h"
#include "presentation/DepthTexture.h"
#include "presentation/FXCameraHub.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kMostFrames = 1500;
/// Frames between two restarts of the shake and of the confetti, so both are always running.
constexpr int kReplayEvery = 30;

/// Plays a shake on demand, as the win and lose shaker does on its states. A gentle one: a shake as
/// strong as the lose shake, kept up all level long, moves the picture under the script's taps.
class ReplayingShaker : public CameraShaker {
 public:
  void Replay() { Shake(&_profile); }

 private:
  ShakeProfile _profile{8.0f, 0.5f, 0.5f, 0.0f};
};

struct EffectsLevel {
  explicit EffectsLevel(bool extras) {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    if (!SceneFile::Load(engine.ActiveScene(), "Level_2"))
      throw std::runtime_error("no Level_2 scene in " + ResourceRoot().string());
    engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_2Run")));
    if (!extras) return;

    Entity* follow = InputScript::FindEntity("PlayerRig/FollowCamera", engine);
    if (!follow) throw std::runtime_error("Level_2's rig has no FollowCamera");
    shaker = &follow->AddComponent<ReplayingShaker>();
    auto& tween = follow->AddComponent<CameraDistanceAnimation>();
    tween._to = 24.0f;
    hub = Instantiate("ScreenEffects").GetComponent<FXCameraHub>();
    if (Camera* main = Camera::Main(engine)) main->GetEntity().AddComponent<DepthTexture>();
    engine.CreateEntity("Rider").AddComponent<AttachSelfToCameraOnStart>();
  }
  bool Won() {
    const GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    return machine && machine->Count<WinState>() > 0;
  }
  void Replay(int frame) {
    if (!shaker || frame % kReplayEvery != 1) return;
    shaker->Replay();
    hub->PlayFX(FXRenderTextureTypeRef("ConfettiScreenFX"));
  }

  Engine engine;
  ReplayingShaker* shaker = nullptr;
  FXCameraHub* hub = nullptr;
};

// Argument 1: every effect above; 0: the level as shipped (the rig's zoom, follow and win shake only).
void BM_Level2CameraEffectsFrame(benchmark::State& state) {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
  const bool extras = state.range(0) != 0;
  auto level = std::make_unique<EffectsLevel>(extras);
  int frame = 0, runs = 0, won = 0;
  for (auto _ : state) {
    level->Replay(frame);
    level->engine.RunFrame(1.0f / 60.0f);
    const bool isWon = level->Won();
    if (++frame == kMostFrames || isWon) {
      ++runs;
      won += isWon ? 1 : 0;
      state.PauseTiming();
      level.reset();
      level = std::make_unique<EffectsLevel>(extras);
      frame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["runs"] = runs;
  state.counters["won"] = won;
}
BENCHMARK(BM_Level2CameraEffectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Budget of the feedback: a headless frame of Level_2 with every effect on, under 0.5 ms. The level
// plays its shipped script with sound (a silent mixer that still mixes every voice) and haptics (a
// recorder), so each shot, pull, throw, hit and the door play their sounds and buzz; after the win the
// confetti bursts from the pool and the win sound plays while the frames go on.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

/// Frames after which a run starts over even when it was not won (it is won well before).
constexpr int kMostFrames = 1500;
/// Frames of celebration played after the win before the run starts over.
constexpr int kCelebrationFrames = 120;

struct FeedbackLevel {
  FeedbackLevel() {
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>(48000, 2, 1.0f));
    engine.AddModule<Haptics>(std::make_unique<RecordingHapticsBackend>());
    if (!SceneFile::Load(engine.ActiveScene(), "Level_2"))
      throw std::runtime_error("no Level_2 scene in " + ResourceRoot().string());
    engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_2Run")));
  }
  bool Won() {
    const GameStateMachine* machine = CommonLazyFacade::_stateMachine();
    return machine && machine->Count<WinState>() > 0;
  }

  Engine engine;
};

void BM_Level2FrameWithFeedback(benchmark::State& state) {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
  auto level = std::make_unique<FeedbackLevel>();
  int frame = 0, sinceWin = -1, runs = 0, won = 0;
  for (auto _ : state) {
    level->engine.RunFrame(1.0f / 60.0f);
    if (sinceWin < 0 && level->Won()) sinceWin = 0;
    if (sinceWin >= 0) ++sinceWin;
    if (++frame == kMostFrames || sinceWin == kCelebrationFrames) {
      ++runs;
      won += sinceWin >= 0 ? 1 : 0;
      state.PauseTiming();
      level.reset();
      level = std::make_unique<FeedbackLevel>();
      frame = 0;
      sinceWin = -1;
      state.ResumeTiming();
    }
  }
  state.counters["runs"] = runs;
  state.counters["won"] = won;
}
BENCHMARK(BM_Level2FrameWithFeedback)->Unit(benchmark::kMicrosecond);

}  // namespace

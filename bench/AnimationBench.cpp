// Budget of the designer animations: 2,000 looping QAnimations running at once under 1 ms of CPU a
// frame. Each frame moves 2,000 tweens and resumes the loop routines whose legs end.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenManager.h"
#include "presentation/MovementAnimation.h"
#include "presentation/ScaleAnimation.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

void BM_Frame2000LoopingAnimations(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  RoutineRunner::Of(engine);
  TweenManager::Of(engine);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Entity& e = engine.CreateEntity("Animated");
    e.SetActive(false);
    const int row = i / 50;
    e.GetTransform().SetPosition(Vector3(static_cast<float>(i % 50), static_cast<float>(row), 0.0f));
    // Half move ping-pongs with pauses, half scale ping-pongs, with ranged durations so that the legs
    // end on different frames, as a level's decorations do.
    QAnimation* a = nullptr;
    if (i % 2 == 0) {
      auto& m = e.AddComponent<MovementAnimation>();
      m._endPoint = Vector3(0, 1, 0);
      m._isRelative = true;
      m.delayBetweenYoyo = 0.1f;
      a = &m;
    } else {
      a = &e.AddComponent<ScaleAnimation>();
      a->to = 1.2f;
    }
    a->_loops = -1;
    a->isRandomnessSupported = true;
    a->_duration = {0.4f, 1.2f};
    a->_to = {1.0f, 1.5f};
    e.SetActive(true);
  }
  // Let every animation reach its loop before measuring.
  for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  state.counters["tweens"] = static_cast<double>(TweenManager::Of(engine).PlayingCount());
  state.counters["routines"] = static_cast<double>(RoutineRunner::Of(engine).RunningCount());
}
BENCHMARK(BM_Frame2000LoopingAnimations)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

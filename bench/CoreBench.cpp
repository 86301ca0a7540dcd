// Budgets of the engine core and the game-state machine.
#include <benchmark/benchmark.h>

#include "core/GameStateMachine.h"
#include "core/UnhookProp.h"
#include "engine/core/Engine.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

// Its tick is a single increment, so a frame full of these measures the engine's dispatch and not
// the work it calls.
class Ticker : public Behaviour {
 public:
  int ticks = 0;
  void OnFrameTick() override { ++ticks; }
};
// An empty type attached to one entity only, so a search for it has exactly one match.
class Needle : public Behaviour {};

void BM_PushWith1000Subscribers(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  auto& machine = engine.CreateEntity("machine").AddComponent<GameStateMachine>();
  int calls = 0;
  for (int i = 0; i < 1000; ++i) machine.On<UnhookProp>([&calls] { ++calls; });
  for (auto _ : state) machine.Push<UnhookProp>();  // may repeat, so every push is accepted
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_PushWith1000Subscribers)->Unit(benchmark::kMicrosecond);

void BM_FindOver10000Entities(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10000; ++i) engine.CreateEntity("e").AddComponent<Ticker>();
  engine.CreateEntity("needle").AddComponent<Needle>();  // the worst case: last in creation order
  for (auto _ : state) benchmark::DoNotOptimize(engine.Find<Needle>());
}
BENCHMARK(BM_FindOver10000Entities)->Unit(benchmark::kMicrosecond);

void BM_RefCheck(benchmark::State& state) {
  Engine engine;
  // The entity is never destroyed during the loop, so the check sees a live target each time.
  // DoNotOptimize keeps the unused bool from being dropped by the compiler.
  Ref<Entity> ref(engine.CreateEntity("e"));
  for (auto _ : state) benchmark::DoNotOptimize(static_cast<bool>(ref));
}
BENCHMARK(BM_RefCheck);

void BM_EmptyFrame10000TickingBehaviours(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 10000; ++i) engine.CreateEntity("e").AddComponent<Ticker>();
  // One frame runs before timing starts, so work done only on a behaviour's first frame stays out
  // of the result.
  engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame10000TickingBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

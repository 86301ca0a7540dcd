// What the grabbables cost a frame: the sandbox's two throwable enemies, posed (kinematic, twitching
// in vain) and limp (every part pushed and jointed), stepped through the whole engine frame.
#include <benchmark/benchmark.h>

#include "core/GameplaySettings.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/ComponentQueries.h"
#include "grabbables/ThrowableEnemy.h"
#include "grabbables/Weapon.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

void EnemiesFrame(benchmark::State& state, bool limp) {
  Engine engine;
  Entity& floor = engine.CreateEntity("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, 0});
  floor.AddComponent<BoxCollider>().SetSize({4, 1, 40});
  for (int i = 0; i < 2; ++i) {
    Entity& enemy = Instantiate("ThrowableEnemy", Vector3(0, 0, 8.0f * static_cast<float>(i)), IdentityRotation());
    if (limp) ComponentQueries::ChildrenGets<Weapon>(enemy).front()->Take();
  }
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  state.SetLabel(limp ? "2 limp enemies, 14 jointed parts" : "2 posed enemies");
}

void BM_ThrowableEnemiesPosedFrame(benchmark::State& state) { EnemiesFrame(state, false); }
void BM_ThrowableEnemiesLimpFrame(benchmark::State& state) { EnemiesFrame(state, true); }

BENCHMARK(BM_ThrowableEnemiesPosedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThrowableEnemiesLimpFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

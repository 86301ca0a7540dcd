// What the puppet enemies cost a frame: fifty patrol enemies from the shipped template on one long
// floor, each a seven-part ragdoll pinned to its animated skeleton, stepped through the whole engine
// frame while they walk their loops, and while they stand on a loop of one point.
#include <benchmark/benchmark.h>

#include <vector>

#include "enemies/Enemy.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kEnemies = 50;
constexpr float kSpacing = 8.0f;  // world units along z; each loop spans 6

void PatrolFrame(benchmark::State& state, bool walking) {
  Engine engine;
  Entity& floor = engine.CreateEntity("Floor");
  floor.GetTransform().SetPosition({0, -0.5f, kSpacing * kEnemies / 2});
  floor.AddComponent<BoxCollider>().SetSize({4, 1, kSpacing * (kEnemies + 2)});
  std::vector<Enemy*> enemies;
  for (int i = 0; i < kEnemies; ++i) {
    Entity& e = Instantiate("PatrolEnemy", Vector3(0, 0, kSpacing * static_cast<float>(i)), IdentityRotation());
    auto* enemy = e.GetComponent<Enemy>();
    if (!walking) enemy->_pathPoints = {Ref<Transform>(&e.GetTransform())};
    enemies.push_back(enemy);
  }
  for (int i = 0; i < 60; ++i) engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  int moving = 0;
  for (const Enemy* enemy : enemies) moving += enemy->State() == EnemyState::Move ? 1 : 0;
  state.counters["enemies_in_move"] = moving;
  state.SetLabel(walking ? "50 patrol enemies walking" : "50 patrol enemies standing");
}

void BM_PatrolEnemiesWalkingFrame(benchmark::State& state) { PatrolFrame(state, true); }
void BM_PatrolEnemiesStandingFrame(benchmark::State& state) { PatrolFrame(state, false); }

BENCHMARK(BM_PatrolEnemiesWalkingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PatrolEnemiesStandingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

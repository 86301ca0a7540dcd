// What the unit AI costs: a hundred hunters, each thinking on every frame tick (it looks through the scene's
// unit list for the first unit within reach) and ticking its machine (idle, or running at its quarry with
// a rigidbody); and a hundred of the key-driven sample AI. The frame ticks are called directly, so the
// figure is the AI's own work, without the rest of the frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "enemies/AIBase.h"
#include "enemies/EnemyUnit.h"
#include "enemies/LambdaState.h"
#include "enemies/MoveTowardsTargetState.h"
#include "enemies/SampleAI.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kUnits = 100;
constexpr float kSpacing = 3.0f;  // a 10 x 10 grid, world units
constexpr float kSight = 4.0f;    // so each hunter sees a neighbour

class HunterAI : public AIBase {
 protected:
  void InitStateMachine() override {
    _fsm = std::make_unique<pelorin::game::StateMachine>(0.0f);
    auto idle = std::make_shared<LambdaState>(nullptr, "Idle");
    auto hunt = std::make_shared<MoveTowardsTargetState>(
        GetTransform(), Get<Rigidbody>(), [this] { return _quarry.Get(); }, Vector2(2.0f, 3.0f), 1);
    At(idle, hunt, [this] { return static_cast<bool>(_quarry); });
    At(hunt, idle, [this] { return !_quarry; });
    _fsm->SetState(idle);
  }
  void Tick() override {
    if (UnitHasher* hasher = _hasher.Get())
      _quarry = GetNearest(hasher->Enemies(), kSight, [](const EnemyUnit&) { return true; });
  }

 private:
  Ref<Transform> _quarry;
};

template <class AI>
void ThinkTicks(benchmark::State& state, const char* label) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  PhysicsWorld::Of(engine);
  Physics::SetGravity({0, 0, 0});
  std::vector<AI*> units;
  for (int i = 0; i < kUnits; ++i) {
    Entity& e = engine.CreateEntity("Unit");
    const int row = i / 10;
    const int column = i % 10;
    e.GetTransform().SetPosition({0, kSpacing * static_cast<float>(row), kSpacing * static_cast<float>(column)});
    e.AddComponent<SphereCollider>().SetRadius(0.4f);
    e.AddComponent<Rigidbody>();
    e.AddComponent<EnemyUnit>();
    AI& ai = e.AddComponent<AI>();
    ai._tickDelay = -1.0f;  // think on every frame tick
    units.push_back(&ai);
  }
  engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state)
    for (AI* ai : units) ai->OnFrameTick();
  int hunting = 0;
  for (AI* ai : units) hunting += dynamic_cast<MoveTowardsTargetState*>(ai->Fsm()->CurrentState()) ? 1 : 0;
  state.counters["running_at_a_target"] = hunting;
  state.SetLabel(label);
}

void BM_AIThinkTick100Hunters(benchmark::State& state) {
  ThinkTicks<HunterAI>(state, "100 hunters: machine tick and think tick each");
}
void BM_AIThinkTick100SampleAIs(benchmark::State& state) {
  ThinkTicks<SampleAI>(state, "100 sample AIs: machine tick, watch and think tick each");
}

BENCHMARK(BM_AIThinkTick100Hunters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AIThinkTick100SampleAIs)->Unit(benchmark::kMicrosecond);

}  // namespace

// The framework's ray helpers against the physics world's own cast: what the helpers add on top (the
// optional, the engine lookup), and a physics tick of a hundred per-tick rays as scenes may carry them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/QRay.h"
#include "framework/utilities/QRay.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kWallLayer = 8;
constexpr LayerMask kWallMask = LayerMask{1} << kWallLayer;
constexpr int kRing = 120;  // boxes on a ring of radius 8 round the origin
constexpr int kEyes = 100;  // per-tick rays

/// A ring of static boxes with eyes at the origin, each turned to look at another part of the ring.
struct RingScene {
  RingScene() : physics(engine.AddModule<PhysicsWorld>(PhysicsLayers())) {
    engine.GetLog().SetEcho(false);
    for (int i = 0; i < kRing; ++i) {
      const float a = glm::radians(360.0f / kRing * static_cast<float>(i));
      Entity& box = engine.CreateEntity("box");
      box.SetLayer(kWallLayer);
      box.GetTransform().SetPosition(Vector3(8.0f * std::sin(a), 0.0f, 8.0f * std::cos(a)));
      box.AddComponent<BoxCollider>().SetSize(Vector3(0.6f));
    }
    eye = &engine.CreateEntity("eye").GetTransform();
    engine.RunFrame(Time::kFixedDeltaTime);
  }
  void AddEyes() {
    for (int i = 0; i < kEyes; ++i) {
      Entity& e = engine.CreateEntity("ray");
      e.GetTransform().SetRotation(EulerToQuaternion(Vector3(0.0f, 3.6f * static_cast<float>(i), 0.0f)));
      auto& ray = e.AddComponent<QRay>();
      ray._layer = kWallMask;
      ray._distance = 20.0f;
    }
  }
  Engine engine;
  PhysicsWorld& physics;
  Transform* eye = nullptr;
};

void BM_QRayAngularTenRays(benchmark::State& state) {
  RingScene scene;
  std::size_t hits = 0;
  for (auto _ : state) hits += utilities::QRay::GetHitAngular(*scene.eye, Vector3(0, 0, 1), 20.0f, kWallMask).size();
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_QRayAngularTenRays)->Unit(benchmark::kMicrosecond);

void BM_BareWorldTenRays(benchmark::State& state) {
  RingScene scene;
  std::size_t hits = 0;
  RaycastHit hit;
  for (auto _ : state)
    for (int i = 0; i < 10; ++i) {
      const float a = glm::radians(36.0f * static_cast<float>(i));
      hits += scene.physics.Raycast(Ray{Vector3(0.0f), Vector3(std::sin(a), 0.0f, std::cos(a))}, hit, 20.0f, kWallMask);
    }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_BareWorldTenRays)->Unit(benchmark::kMicrosecond);

/// One frame of one physics tick with a hundred per-tick rays, less the same frame without them.
void BM_PhysicsTickWithHundredRays(benchmark::State& state) {
  RingScene scene;
  if (state.range(0)) scene.AddEyes();
  for (auto _ : state) scene.engine.RunFrame(Time::kFixedDeltaTime);
}
BENCHMARK(BM_PhysicsTickWithHundredRays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

// Budgets of the renderer: a whole frame of 300 shadowed objects at 1280x720 on the machine's GL (Mesa's
// llvmpipe here; target 60 frames per second), and the CPU side of 200 interface quads (under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/EglContext.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace {

using namespace pelorin::engine;

// An engine drawing with OpenGL into an off-screen screen; null context when the machine has none.
struct GLBench {
  std::unique_ptr<EglContext> context = EglContext::Create();
  std::unique_ptr<Engine> engine;
  GLRenderBackend* backend = nullptr;
  Renderer* renderer = nullptr;

  GLBench(int width, int height) {
    if (!context) return;
    engine = std::make_unique<Engine>();
    engine->GetLog().SetEcho(false);
    auto owned = std::make_unique<GLRenderBackend>(true);
    backend = owned.get();
    renderer = &engine->AddModule<Renderer>(std::move(owned));
    engine->GetInput().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  }
  ~GLBench() { engine.reset(); }
};

// A side-on level strip: ground, then rows of mixed shapes over it, as a level of the game is built.
void BuildLevel(Engine& engine, int objects) {
  Entity& sun = engine.CreateEntity("sun");
  sun.GetTransform().SetEulerAngles({50, 30, 0});
  sun.AddComponent<Light>();
  Entity& ground = engine.CreateEntity("ground");
  ground.GetTransform().SetPosition({0, -0.5f, 20});
  ground.GetTransform().SetLocalScale({8, 1, 80});
  ground.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(0.9f, 0.88f, 0.82f));
  const PrimitiveType kinds[] = {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                 PrimitiveType::Cylinder};
  for (int i = 1; i < objects; ++i) {
    Entity& e = engine.CreateEntity("object");
    e.GetTransform().SetPosition({static_cast<float>(i % 5) - 2.0f, 0.5f + static_cast<float>((i / 5) % 6),
                                  -10.0f + 0.35f * static_cast<float>(i)});
    e.GetTransform().SetLocalScale(Vector3(0.6f));
    e.AddComponent<MeshRenderer>(kinds[i % 4], Color(0.3f + 0.1f * (i % 7), 0.5f, 0.9f - 0.1f * (i % 5)));
  }
  Entity& camera = engine.CreateEntity("camera");
  camera.GetTransform().SetPosition({-24, 4, 20});
  camera.GetTransform().LookAt({0, 3, 20});
  camera.AddComponent<Camera>();
}

void BM_Frame300ObjectsWithShadows1280x720(benchmark::State& state) {
  GLBench bench(1280, 720);
  if (!bench.engine) {
    state.SkipWithError("no off-screen OpenGL context on this machine");
    return;
  }
  BuildLevel(*bench.engine, 300);
  bench.engine->RunFrame(1.0f / 60.0f);
  bench.backend->Finish();
  for (auto _ : state) {
    bench.engine->RunFrame(1.0f / 60.0f);
    bench.backend->Finish();  // the frame counts once its pixels are done
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame300ObjectsWithShadows1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_Interface200QuadsCpu(benchmark::State& state) {
  GLBench bench(1280, 720);
  if (!bench.engine) {
    state.SkipWithError("no off-screen OpenGL context on this machine");
    return;
  }
  auto glyphs = std::make_shared<Texture>(256, 256);
  DrawList2D list;
  for (int i = 0; i < 200; ++i) {
    Quad2D q;
    const int row = i / 20;
    q.min = {static_cast<float>(i % 20) * 60.0f, static_cast<float>(row) * 70.0f};
    q.max = q.min + Vector2(50.0f, 40.0f);
    q.color = {1.0f, 0.6f, 0.2f, 0.9f};
    q.radii = Vector4(8.0f);
    // Labels and panels interleave, as they do on a real screen: every other quad samples the atlas.
    if (i % 2) {
      q.texture = glyphs;
      q.alphaMask = true;
    }
    list.quads.push_back(q);
  }
  const Matrix4 identity(1.0f);
  bench.backend->BeginFrame(1280, 720);
  for (auto _ : state) {
    bench.renderer->SubmitInterface(list);
    bench.backend->DrawInterface(bench.renderer->PendingInterface(), identity);
    state.PauseTiming();
    bench.backend->Finish();  // the GPU's share is not the CPU budget
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Interface200QuadsCpu)->Unit(benchmark::kMicrosecond);

}  // namespace

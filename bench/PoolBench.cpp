// What a pool spawn costs once the pool holds what it needs: the hub finds the type's pool by name,
// takes the front clone, places and shows it and starts its lifetime; the clone is then handed back so
// the next spawn finds it again. Every allocation of the program is counted while the loop runs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "engine/core/Engine.h"
#include "level/Pool.h"
#include "level/PoolHub.h"
#include "level/PoolMember.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

// Every allocation of the program is counted. GCC 12 takes the malloc/free pair behind the replaced
// operators for a mismatch once it inlines them; they are matched.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

// A resource folder of its own: a pooled spark template and its pool type.
class BenchResources {
 public:
  BenchResources() : _root(std::filesystem::temp_directory_path() / "pelorin-pool-bench") {
    std::filesystem::create_directories(_root / "templates");
    std::filesystem::create_directories(_root / "settings");
    std::ofstream(_root / "templates" / "Spark.json")
        << R"({"entity": {"name": "Spark", "components": [{"type": "PoolMember"}], "children": [{"name": "Glow"}]}})";
    std::ofstream(_root / "settings" / "Sparks.json")
        << R"({"$type": "Qorra.PoolType", "poolName": "Sparks", "template": "Spark", "size": 16, "lifetime": 2})";
    if (const char* previous = std::getenv("PELORIN_RESOURCES")) _previous = previous;
    setenv("PELORIN_RESOURCES", _root.c_str(), 1);
  }
  ~BenchResources() {
    if (_previous.empty()) unsetenv("PELORIN_RESOURCES");
    else setenv("PELORIN_RESOURCES", _previous.c_str(), 1);
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
  }

 private:
  std::filesystem::path _root;
  std::string _previous;
};

void BM_PoolSpawn(benchmark::State& state) {
  BenchResources resources;
  Engine engine;
  PoolHub& hub = engine.CreateEntity("Hub").AddComponent<PoolHub>();
  const AssetRef<PoolType> sparks("Sparks");
  // Warm up: the pool is made and filled, and one round of spawning and handing back is done.
  for (int i = 0; i < 4; ++i) {
    Entity* spark = hub.Spawn(sparks, {0, 1, 2});
    hub.PoolOf(sparks)->HideEffect(*spark->GetComponent<PoolMember>());
  }
  engine.RunFrame(1.0f / 60.0f);
  Pool& pool = *hub.PoolOf(sparks);

  const long long before = allocations.load();
  float z = 0.0f;
  for (auto _ : state) {
    Entity* spark = hub.Spawn(sparks, {0, 1, z});
    benchmark::DoNotOptimize(spark);
    pool.HideEffect(*spark->GetComponent<PoolMember>());
    z += 0.01f;
  }
  const long long spent = allocations.load() - before;
  // Per spawn; what the benchmark loop itself allocates once, around the iterations, is counted in too.
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(spent), benchmark::Counter::kAvgIterations);
  state.counters["clones"] = static_cast<double>(pool.ClonesMade());
  state.SetLabel("spawn and hand back, through the hub by name");
}

BENCHMARK(BM_PoolSpawn)->Unit(benchmark::kMicrosecond);

}  // namespace

// Content pipeline budgets: a 500-entity level scene loads in under 20 ms; a 30-entity template clones
// in under 0.2 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Engine.h"

namespace pelorin::bench {

/// A component with the usual mix of fields: numbers, a vector, a reference, a list and an event.
class Part : public pelorin::engine::Behaviour {
 public:
  float speed = 0;
  std::int32_t count = 0;
  pelorin::engine::Vector3 offset{0};
  pelorin::engine::Color tint;
  pelorin::engine::Ref<pelorin::engine::Entity> target;
  std::vector<float> weights;
  pelorin::engine::PersistentEvent<> onHit;
  void Hit() {}
  // The names registered here have to match the keys in EntityJson, and "Hit" the method its onHit
  // entry calls; a field added to one belongs in the other.
  static void Reflect(pelorin::engine::TypeBuilder<Part>& t) {
    PELORIN_FIELD(t, speed);
    PELORIN_FIELD(t, count);
    PELORIN_FIELD(t, offset);
    PELORIN_FIELD(t, tint);
    PELORIN_FIELD(t, target);
    PELORIN_FIELD(t, weights);
    PELORIN_FIELD(t, onHit);
    t.Method("Hit", &Part::Hit);
  }
};

}  // namespace pelorin::bench

// The same string stands as "type" in EntityJson; the two have to change together.
PELORIN_CONTENT_NAME(pelorin::bench::Part, "BenchContent.Part");
PELORIN_REGISTER_COMPONENT(pelorin::bench::Part);

namespace {

// Leaves the entity's object open: the text ends after the components array, without the last
// brace. The caller closes it with "}" or first adds a "children" list, as Trees does for its
// roots.
std::string EntityJson(int id, int parentId, const std::string& name) {
  return "{\"id\": " + std::to_string(id) + ", \"name\": \"" + name + "\", \"layer\": 2, \"pose\": {\"position\": [" +
         std::to_string(id) + ", 1, 2], \"rotation\": [0, 90, 0], \"scale\": [1, 1, 1]}, \"components\": [" +
         "{\"type\": \"BenchContent.Part\", \"fields\": {\"speed\": 2.5, \"count\": 3, \"offset\": [1, 2, 3], " +
         "\"tint\": [1, 0.5, 0.25, 1], \"target\": " + std::to_string(parentId) + ", \"weights\": [0.1, 0.2, 0.3], " +
         "\"onHit\": [{\"target\": " + std::to_string(parentId) + ", \"method\": \"Hit\"}]}}]";
}

// Trees of 10: a root with 9 children, each with the same component.
std::string Trees(int entities, int& id) {
  // The id is raised before each use and carries on from tree to tree. Starting from 0, the first
  // root is 1 with children 2 to 10, and the next root is 11. The division drops a remainder, so
  // the entity count should be a multiple of 10.
  std::string out;
  for (int tree = 0; tree < entities / 10; ++tree) {
    const int rootId = ++id;
    out += (out.empty() ? "" : ",\n") + EntityJson(rootId, rootId, "Group") + ", \"children\": [";
    for (int c = 0; c < 9; ++c) out += (c ? ", " : "") + EntityJson(++id, rootId, "Piece") + "}";
    out += "]}";
  }
  return out;
}

// Has to be created before the engine that reads from it. As the first local of a benchmark it is
// also destroyed last, so the folder outlives the engine.
class ScratchContent {
 public:
  ScratchContent() {
    // The process id keeps two benchmark programs running at once out of each other's files.
    root = std::filesystem::temp_directory_path() / ("pelorin-bench-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    int id = 0;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it.
    std::ofstream(root / "scenes" / "Level.json") << "{\"entities\": [\n" << Trees(500, id) << "\n]}";
    // The ids start again for the second file. Its trees use 1 to 30, clear of the 1000 given to
    // the root.
    id = 0;
    std::string tree = Trees(30, id);
    std::ofstream(root / "templates" / "Squad.json")
        << "{\"entity\": {\"id\": 1000, \"name\": \"Squad\", \"children\": [" << tree << "]}}";
    // Stays empty when the variable was not set, so the destructor can tell that from a value to
    // put back.
    if (const char* before = std::getenv("PELORIN_RESOURCES")) previous = before;
    ::setenv("PELORIN_RESOURCES", root.c_str(), 1);
  }
  // Put the resource folder back for the benchmarks that read the shipped content.
  ~ScratchContent() {
    if (previous) ::setenv("PELORIN_RESOURCES", previous->c_str(), 1);
    else ::unsetenv("PELORIN_RESOURCES");
    std::filesystem::remove_all(root);
  }
  std::filesystem::path root;
  std::optional<std::string> previous;
};

void BM_LoadLevelScene500(benchmark::State& state) {
  ScratchContent content;
  pelorin::engine::Engine engine;
  engine.GetLog().SetEcho(false);
  for (auto _ : state) {
    pelorin::engine::SceneFile::Load(engine.ActiveScene(), "Level");
    // Emptying the scenes and running a frame is kept out of the time, so the figure is the load
    // alone and entities don't pile up over the iterations.
    state.PauseTiming();
    engine.Scenes().UnloadAll();
    engine.RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevelScene500)->Unit(benchmark::kMillisecond);

void BM_CloneTemplate30(benchmark::State& state) {
  ScratchContent content;
  pelorin::engine::Engine engine;
  engine.GetLog().SetEcho(false);
  pelorin::engine::TemplateLibrary::Of(engine).Prototype("Squad");  // read once, as the game does on first use
  int clones = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&pelorin::engine::Instantiate("Squad"));
    // Pausing the timer has a cost of its own, which would weigh on so short an operation.
    // Clearing once per 100 clones spreads it thin and still bounds how many entities are alive.
    if (++clones == 100) {
      state.PauseTiming();
      engine.Scenes().UnloadAll();
      engine.RunFrame(1.0f / 60.0f);
      clones = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_CloneTemplate30)->Unit(benchmark::kMicrosecond);

}  // namespace

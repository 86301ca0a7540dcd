// Budgets of routines, tweens and the save file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/store/Stores.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace pelorin::engine;

// Budget: 10,000 running tweens updated in under 1 ms a frame.
void BM_Update10000FloatTweens(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  std::vector<float> values(10000, 0.0f);
  // Each lambda holds a reference to its element, so the vector must keep its size while the
  // tweens exist. The endless yoyo keeps all 10,000 running however long the loop lasts.
  for (float& v : values)
    Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 2.0f)
        ->SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
  // The loop calls the tween stage directly instead of RunFrame, so the frame step is set once
  // here. At 1/60 s a pass, one 2 s leg takes about 120 passes.
  engine.GetTime().BeginFrame(1.0f / 60.0f);
  auto& manager = TweenManager::Of(engine);
  for (auto _ : state) manager.OnStage(FrameStage::Tweens, engine);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Update10000FloatTweens)->Unit(benchmark::kMicrosecond);

void BM_Update10000PositionTweens(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  for (int i = 0; i < 10000; ++i) {
    Entity& e = engine.CreateEntity("mover");
    Tweens::Move(e.GetTransform(), Vector3(0, 0, 10), 2.0f)->SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
  }
  engine.GetTime().BeginFrame(1.0f / 60.0f);
  auto& manager = TweenManager::Of(engine);
  for (auto _ : state) manager.OnStage(FrameStage::Tweens, engine);
}
BENCHMARK(BM_Update10000PositionTweens)->Unit(benchmark::kMicrosecond);

// The await comes before the increment, so the counter counts resumes and not the start. The
// coroutine keeps only the pointer: the int must outlive the last resume.
Routine EveryFrame(int* counter) {
  for (;;) {
    co_await Routine::NextFrame();
    ++*counter;
  }
}

// At 1/60 s a frame this wait needs 60 billion frames, so it never ends during a run and only the
// waiting is measured.
Routine LongWait() { co_await Routine::Seconds(1e9); }

// Budget: 10,000 routines resumed in under 1 ms a frame. The whole (otherwise empty) frame is timed.
void BM_Resume10000RoutinesEachFrame(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  int counter = 0;
  for (int i = 0; i < 10000; ++i) RoutineRunner::Of(engine).Start(EveryFrame(&counter));
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  benchmark::DoNotOptimize(counter);
}
BENCHMARK(BM_Resume10000RoutinesEachFrame)->Unit(benchmark::kMicrosecond);

void BM_Check10000WaitingRoutines(benchmark::State& state) {
  Engine engine;
  engine.GetLog().SetEcho(false);
  for (int i = 0; i < 10000; ++i) RoutineRunner::Of(engine).Start(LongWait());
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_Check10000WaitingRoutines)->Unit(benchmark::kMicrosecond);

// The random number gives each call its own directory, so a run doesn't pick up an earlier file.
// Callers delete the parent directory, which also removes files the database puts beside this one.
std::filesystem::path BenchFile() {
  auto dir = std::filesystem::temp_directory_path() / ("pelorin-bench-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  return dir / "progress.db";
}

// Budgets: a save-file write under 1 ms (WAL, one transaction), a read under 20 us.
void BM_SaveFileWrite(benchmark::State& state) {
  const auto file = BenchFile();
  {
    Stores stores;
    stores.OpenFile(file);
    int i = 0;
    // The value grows with each write, so no save repeats the stored one, while the single key
    // keeps the number of entries constant.
    for (auto _ : state) stores.GetSaveFile().SaveInt("PassedLevels", ++i);
  }
  // The inner block has already destroyed the Stores, so the directory is not deleted under an
  // open store.
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SaveFileWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveFileRead(benchmark::State& state) {
  const auto file = BenchFile();
  {
    Stores stores;
    stores.OpenFile(file);
    // A hundred other keys make the timed read pick one entry out of 101.
    for (int k = 0; k < 100; ++k) stores.GetSaveFile().SaveInt("key" + std::to_string(k), k);
    stores.GetSaveFile().SaveInt("PassedLevels", 7);
    std::int64_t sum = 0;
    for (auto _ : state) sum += stores.GetSaveFile().LoadInt("PassedLevels");
    benchmark::DoNotOptimize(sum);
  }
  std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_SaveFileRead)->Unit(benchmark::kMicrosecond);

}  // namespace

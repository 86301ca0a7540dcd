// The autoplayer's budgets. A headless frame (no pictures) of each level of the build while the bot plays
// it: under 0.5 ms for the heaviest. And the resident memory over the bot's run of every level ten times in
// a row, read after each pass: flat (no pass grows it), and under 64 MB while any level plays.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessGame.h"
#include "bot/Bot.h"
#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace {

using namespace pelorin::engine;
using namespace pelorin::game;

constexpr int kPasses = 10;
/// A level the bot has not won in this many frames is given up (the bench goes on; the test fails it).
constexpr int kMostFrames = 3600;
/// After the win: the window's delay and the claim.
constexpr int kClaimFrames = 600;

void UseResources() {
  if (!std::getenv("PELORIN_RESOURCES")) SetResourceRoot("resources");
}

std::vector<std::string> Levels() {
  std::vector<std::string> scenes = BuildFile::Read();
  if (!scenes.empty()) scenes.erase(scenes.begin());
  return scenes;
}

/// Resident set size of this process, megabytes.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What a headless run has: the build, physics, cameras, the interface and a silent mixer, the stores in
/// memory, a phone's portrait screen; and the bot.
struct BotEngine {
  BotEngine() {
    pelorin::bench::SetUpHeadlessGame(engine);
    bot = &engine.AddModule<Bot>();
  }
  void Load(const std::string& scene) {
    if (!engine.Scenes().LoadNow(scene)) throw std::runtime_error("the scene " + scene + " did not load");
  }
  /// Plays the level until the bot has won and claimed it (or gives up); the frames run, and whether it won.
  std::pair<int, bool> Play(const std::string& scene) {
    Load(scene);
    const std::size_t before = bot->Runs().size();
    // This play's own account: the bot opens it in the level's first frame.
    auto run = [&]() -> const Bot::LevelRun* { return bot->Runs().size() > before ? &bot->Runs().back() : nullptr; };
    int frames = 0;
    for (; frames < kMostFrames && !(run() && run()->won); ++frames) engine.RunFrame(1.0f / 60.0f);
    const bool won = run() && run()->won;
    for (int more = 0; more < kClaimFrames && won && !run()->claimed; ++more) engine.RunFrame(1.0f / 60.0f);
    // The claim loads the next level on its own: that load is let happen before the next one is asked for.
    const std::string& played = engine.ActiveScene().GetName();
    const std::size_t after = bot->Runs().size();
    for (int more = 0;
         more < kClaimFrames && won && bot->Runs().size() == after && engine.ActiveScene().GetName() == played; ++more)
      engine.RunFrame(1.0f / 60.0f);
    return {frames, won};
  }

  Engine engine;
  Bot* bot = nullptr;
};

// One frame of the level while the bot plays it; when the bot has won, the level starts over (the load
// is left out of the time).
void BM_BotFrame(benchmark::State& state, const std::string& scene) {
  UseResources();
  auto game = std::make_unique<BotEngine>();
  game->Load(scene);
  for (auto _ : state) {
    game->engine.RunFrame(1.0f / 60.0f);
    if (game->bot->HasWon(scene)) {
      state.PauseTiming();
      // One engine at a time: the old one goes before the new one is made.
      game.reset();
      game = std::make_unique<BotEngine>();
      game->Load(scene);
      state.ResumeTiming();
    }
  }
}

// Every level of the build, ten passes in one engine; the resident size after each pass is a counter
// (rss_pass_N, MB), with the largest seen while any level played and the frames the passes took.
void BM_BotMemoryOverTenPasses(benchmark::State& state) {
  UseResources();
  const std::vector<std::string> levels = Levels();
  for (auto _ : state) {
    BotEngine game;
    double largest = 0.0;
    long long frames = 0;
    int notWon = 0;
    for (int pass = 1; pass <= kPasses; ++pass) {
      for (const std::string& level : levels) {
        const auto [played, won] = game.Play(level);
        frames += played;
        if (!won) {
          ++notWon;
          std::fprintf(stderr, "bot memory: pass %d, %s not won: %s\n", pass, level.c_str(),
                       game.bot->Describe(game.engine).c_str());
        }
        largest = std::max(largest, ResidentMegabytes());
      }
      const double rss = ResidentMegabytes();
      state.counters["rss_pass_" + std::to_string(pass)] = rss;
      std::fprintf(stderr, "bot memory: pass %2d  resident %.1f MB\n", pass, rss);
    }
    state.counters["rss_largest"] = largest;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["levels_not_won"] = notWon;
  }
}

const bool kRegistered = [] {
  UseResources();
  std::vector<std::string> levels;
  try {
    levels = Levels();
  } catch (const std::exception&) {
    return false;  // no resources here: nothing to measure
  }
  for (const std::string& level : levels)
    benchmark::RegisterBenchmark(("BM_BotFrame/" + level).c_str(), BM_BotFrame, level)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(1.0);
  benchmark::RegisterBenchmark("BM_BotMemoryOverTenPasses", BM_BotMemoryOverTenPasses)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
  return true;
}();

}  // namespace

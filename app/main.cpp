// The pelorin program: plays the game, runs it headless, and hosts the content tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/Demo.h"
#include "app/Game.h"
#include "app/PlayCheck.h"
#include "app/Replay.h"
#include "app/ScreenPositions.h"
#include "app/SettingsCheck.h"
#include "app/StringKeyCheck.h"
#include "core/GameStateMachine.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/DebugConsole.h"
#include "engine/core/Engine.h"
#include "engine/core/LogFile.h"
#include "engine/platform/WindowedLoop.h"
#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "publisher/UiAdPresenter.h"

namespace {

using namespace pelorin::app;
using namespace pelorin::engine;
using namespace pelorin::game;

/// The overlay's game panel: the level's state history, newest last, and the saved progress.
DebugSection GameStatesSection(Engine& engine) {
  // The section keeps a reference to the engine and builds its lines anew at each call, so it must
  // not be called after the engine is gone.
  return {"Game states", [&engine] {
            std::vector<std::string> lines;
            lines.push_back("scene " + engine.ActiveScene().GetName());
            if (auto* machine = engine.Find<GameStateMachine>())
              for (const auto& state : machine->States()) lines.push_back("  " + state->ToString());
            // A save without these entries reads as 0 levels won and last level 1.
            SaveFile& save = Stores::Of(engine).GetSaveFile();
            lines.push_back("levels won " + std::to_string(save.LoadInt("PassedLevels", 0)) + ", last level " +
                            std::to_string(save.LoadInt("LastSceneNumber", 1)));
            return lines;
          }};
}

/// The overlay's watch panel: the values that code publishes to the debug console, each with its latest.
DebugSection WatchesSection(Engine& engine) {
  return {"Watches", [&engine] {
            std::vector<std::string> lines;
            for (const auto& watch : DebugConsole::Of(engine).Watches())
              lines.push_back(watch.name + "  " + watch.value);
            return lines;
          }};
}

// Returns 1 when set-up or saving fails, and otherwise the status of RunWindowed. The caller takes
// 2 to mean that the window did not open and falls back to a headless run, so 2 must pass through
// here unchanged.
int PlayWindowed(const GameOptions& game, WindowOptions window, const HeadlessOptions& run) {
  Engine engine;
  if (game.quiet) engine.GetLog().SetEcho(false);
  // Declared after the engine, so it is destroyed before the engine whose log it was given. It
  // stays empty when no log path was asked for.
  std::optional<LogFile> logFile;
  if (!game.logFile.empty() && !logFile.emplace(engine.GetLog(), game.logFile).IsOpen()) {
    std::fprintf(stderr, "pelorin: the log file %s can't be written\n", game.logFile.c_str());
    return 1;
  }
  window.debugSections.push_back(GameStatesSection(engine));
  window.debugSections.push_back(WatchesSection(engine));
  // A copy, because the options come in as const while StartRecording puts its hook into them. The
  // same copy must go to SetUpGame, or the recording would miss its seed and stores.
  GameOptions withDevices = game;
  withDevices.devices = true;
  AdPresenter::Install(std::make_unique<UiAdPresenter>());
  try {
    // Seeded before the set-up, so that anything random in it already follows the seed. The
    // recording reads the seed later, just before the first scene.
    engine.GetRandom().Seed(run.seed);
    if (!run.record.empty()) StartRecording(engine, withDevices, true);
    if (withDevices.printScreenPositions) engine.AddModule<ScreenPositions>();
    SetUpGame(engine, withDevices);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelorin: %s\n", failure.what());
    return 1;
  }
  if (run.profile) engine.SetProfiling(true);
  const int status = RunWindowed(engine, window);
  if (run.profile) PrintProfile(engine);
  // A recording is written only after a run that ended with 0; if that fails, the whole run counts
  // as failed.
  if (status == 0 && !run.record.empty() && !SaveRecording(engine, run.record)) return 1;
  SaveDatabase& database = Stores::Of(engine).Database();
  // AllSaved is asked only once Flush has succeeded. A run that already ended with another status
  // skips this and keeps that status.
  if (status == 0 && !(database.Flush() && database.AllSaved())) {
    std::fprintf(stderr, "pelorin: the progress of this run could not be saved in %s\n",
                 Stores::Of(engine).DataDirectory().c_str());
    return 1;
  }
  return status;
}

/// Why a --frames text is refused, in the same plain words whether it is no number or too small a one.
std::string FramesTextRefusal(const std::string& text) {
  // CLI11 takes an empty string as acceptance and any other text as the error. "abc" is no number
  // and is refused here; "0" converts and is left to FramesRefusal to judge.
  long long frames = 0;
  if (!CLI::detail::lexical_cast(text, frames))
    return "--frames must be a whole number of at least 1 (not " + text + ")";
  return FramesRefusal(frames);
}

int ListEvents(const GameOptions& game) {
  Engine engine;
  // The echo is turned off so that log lines don't mix with the list.
  engine.GetLog().SetEcho(false);
  Stores& stores = Stores::Of(engine);
  if (!game.dataDirectory.empty()) stores.SetDataDirectory(game.dataDirectory);
  // Only reads: a game running on the same folder meanwhile is no reason to refuse.
  stores.OpenFile(stores.DataDirectory() / Stores::kFileName);
  const auto events = EventLog(stores.Database()).All();
  std::printf("%zu analytics events in %s\n", events.size(), stores.Database().Path().c_str());
  for (const auto& e : events)
    std::printf("%s  %-8s %-10s %s\n", e.time.c_str(), e.sort.c_str(), e.type.c_str(), e.position.c_str());
  return 0;
}

}  // namespace

/// A bot run's cap when no --frames is given: a minute of play for each of a dozen levels, and then some.
constexpr long long kBotFrames = 60LL * 60 * 15;

int main(int argc, char** argv) {
  CLI::App app{"Pelorin: swing hand over hand, hook the enemies, reach the finish."};
  // No subcommand at all is allowed too, and is treated like play further down.
  app.require_subcommand(0, 1);

  GameOptions game;
  HeadlessOptions headless;
  WindowOptions window;
  app.add_option("--data-dir", game.dataDirectory, "Folder of the save database (default: the user's data folder)");
  app.add_option("--scene", game.scene, "Start in this scene instead of the build's start scene");
  app.add_flag("--memory", game.inMemoryProgress, "Keep progress in memory only: nothing is read or saved");
  app.add_flag("--quiet", game.quiet, "Print nothing of the log (headless runs print its errors to stderr)");
  app.add_option("--log", game.logFile, "Keep every log line of the run, every level, in this file");

  auto* play = app.add_subcommand("play", "Play the game in a window (the headless demo where there is no display)");
  auto* run = app.add_subcommand("run", "Run the game");
  bool runHeadless = false;
  run->add_flag("--headless", runHeadless, "Run without a window");
  run->add_option("--frames", headless.frames, "Frames to run")->check(CLI::Validator(FramesTextRefusal, "FRAMES"));
  run->add_option("--script", headless.script, "Scripted input for a headless run")->check(CLI::ExistingFile);
  // The returned option is kept, apart from the value in headless.autoWin, because the exclusions
  // below need the option itself.
  auto* autoWin =
      run->add_flag("--auto-win", headless.autoWin, "Press Space every few seconds, winning level after level");
  auto* replay = run->add_option("--replay", headless.replay,
                                 "Replay a recording headless (its scene, seed, screen and progress, in memory) and "
                                 "check that every frame reaches the recorded state")
                     ->check(CLI::ExistingFile);
  run->add_flag("--force", headless.force, "Replay a recording made with other content all the same")->needs(replay);
  run->add_flag("--bot", headless.bot,
                "The autoplayer plays every level from the start (or the --scene level) and the run ends when it "
                "has won them all")
      ->excludes(replay);
  run->add_flag("--profile", headless.profile, "Time each stage of every frame and print each one's mean at the end");
  for (CLI::App* command : {play, run}) {
    // These options are bound to the same variables as the ones on the program itself, so --quiet
    // works both before and after the subcommand.
    command->add_option("--scene", game.scene, "Start in this scene instead of the build's start scene");
    command->add_flag("--quiet", game.quiet, "Print nothing of the log (headless runs print its errors to stderr)");
    command->add_option("--log", game.logFile, "Keep every log line of the run, every level, in this file");
    command->add_flag("--print-screen-positions", game.printScreenPositions,
                      "Print where hook targets and buttons are drawn (window points) and the game's states");
    command->add_option("--screenshot", headless.screenshot, "Write the last frame to this PNG file")
        ->check(CLI::Validator(ScreenshotRefusal, "PNG FILE"));
    // The limits are inclusive: 16 and 8192 pass, 15 is refused while parsing.
    command->add_option("--width", window.width, "Screen width in pixels (window points)")->check(CLI::Range(16, 8192));
    command->add_option("--height", window.height, "Screen height in pixels (window points)")
        ->check(CLI::Range(16, 8192));
    auto* seed = command->add_option("--seed", headless.seed, "Seed of the game's random generator (5489 unless told)");
    auto* record = command->add_option("--record", headless.record,
                                       "Record the run to this file: its input, frame times and each frame's "
                                       "state hash (play it back with run --replay)");
    // Only run has --replay, so only its own --record and --seed are excluded. A replay takes its
    // seed from the recording.
    if (command == run) replay->excludes(record)->excludes(seed);
  }
  // Scripted input, auto-win and the bot would each add input of their own to the recorded one,
  // and the frames would no longer match.
  replay->excludes(run->get_option("--script"))->excludes(autoWin)->excludes(run->get_option("--bot"));
  auto* check = app.add_subcommand("check",
                                   "Load every scene, template and data asset of the build, play each scene and "
                                   "template for a moment, and report every problem");
  auto* events = app.add_subcommand("events", "List the analytics events recorded in the save database");

  // On a parse error or --help this macro returns from main with CLI11's exit code, so the code
  // below sees only accepted options.
  CLI11_PARSE(app, argc, argv);
  UseDefaultResources();
  // Size is parsed into the window's options and the screenshot path into the headless ones.
  // Copying each across gives both kinds of run the same values, also when a window run falls back
  // to headless.
  headless.width = window.width;
  headless.height = window.height;
  window.screenshot = headless.screenshot;
  // `run` without --headless opens the window for --frames frames; `play` runs until the player quits.
  if (run->parsed()) window.frames = headless.frames;
  // The bot's run lasts until it has won; --frames only caps it.
  if (headless.bot && run->get_option("--frames")->count() == 0) headless.frames = kBotFrames;

  // Both tools return at once, so what follows deals only with play, run or no subcommand.
  if (check->parsed()) return RunContentCheck(std::cout, {SettingsCheck::Run, StringKeyCheck::Run, PlayCheck::Run});
  if (events->parsed()) return ListEvents(game);

  // The bot plays headless only: its runs are the build's checks.
  if (headless.bot) runHeadless = true;
  // A replay plays headless, whatever made the recording.
  const bool wantsWindow =
      (play->parsed() || (run->parsed() && !runHeadless) || app.get_subcommands().empty()) && headless.replay.empty();
  // So `pelorin`, `pelorin play` and `pelorin run` want a window, while `run --headless`, `run
  // --bot` and `run --replay` go straight to RunHeadless with their options as given.
  if (wantsWindow) {
    if (HasDisplay()) {
      const int status = PlayWindowed(game, window, headless);
      // Any status but 2 is final, a failure included: a game that could not be set up in the
      // window is not tried again headless.
      if (status != 2) return status;
      std::printf("The window did not open: running the headless demo instead.\n");
    } else {
      std::printf("No display found: running the headless demo instead.\n");
    }
    // Reached only as a fallback from a window. The demo presses Space by itself, since nobody can
    // play it, and leaves a picture; a path given with --screenshot is kept.
    headless.autoWin = true;
    if (headless.screenshot.empty()) headless.screenshot = "pelorin-headless.png";
  }
  return RunHeadless(game, headless);
}

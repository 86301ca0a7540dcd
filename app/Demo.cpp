#include "app/Demo.h"

#include "bot/Bot.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "app/Replay.h"
#include "app/ScreenPositions.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/LastLevelSceneLoader.h"
#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/ScriptedInput.h"
#include "engine/store/Stores.h"
#include "engine/ui/RectTransform.h"
#include "player/InputScript.h"
#include "ui/ClaimRewardOnClick.h"

namespace pelorin::app {
using namespace pelorin::engine;
using namespace pelorin::game;

namespace {

/// Prints scene changes and every accepted game state, with the frame and game time.
class FlowReporter : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Observer; }
  void OnStage(FrameStage stage, Engine& engine) override {
    // At the start of the frame: a new scene's machine is subscribed before it pushes its first state.
    if (stage != FrameStage::Input) return;
    const std::string& scene = engine.ActiveScene().GetName();
    if (scene != _scene) {
      _scene = scene;
      Print(engine, "scene " + scene + "  (money " +
                        std::to_string(Stores::Current().GetPreferences().GetInt("Money", 0)) + ")");
    }
    auto* machine = engine.Find<GameStateMachine>();
    if (machine && Ref<GameStateMachine>(machine) != _machine) {
      _machine = Ref<GameStateMachine>(machine);
      machine->On<GameState>([this, &engine] { Print(engine, "state " + _machine->Last()->ToString()); }, {},
                             Ref<Object>(machine));
    }
  }

 public:
  static void Print(Engine& engine, const std::string& what) {
    const Time& time = engine.GetTime();
    std::printf("frame %5lld  t=%6.2fs  %s\n", static_cast<long long>(time.FrameCount()), time.TimeSinceStart(),
                what.c_str());
  }

  std::string _scene;
  Ref<GameStateMachine> _machine;
};

/// Plays the demo's levels: the start screen's play button is tapped, a while into each level the debug
/// key wins it, and once its win window shows the claim button, a tap on the button claims the reward,
/// which goes on to the next level.
class AutoWinner : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::InputSource; }
  void OnStage(FrameStage stage, Engine& engine) override {
    if (stage != FrameStage::PollInput) return;
    Input& input = engine.GetInput();
    const std::int64_t frame = engine.GetTime().FrameCount();
    if (engine.ActiveScene().GetName() != _scene) {
      _scene = engine.ActiveScene().GetName();
      _sceneStart = frame;
      _claimTapped = false;
    }
    if (_releaseAt && frame >= *_releaseAt) {
      input.QueuePointerButton(0, false, _tapAt);
      _releaseAt.reset();
    }
    if (_spaceUpAt && frame >= *_spaceUpAt) {
      input.QueueKey(Key::Space, false);
      _spaceUpAt.reset();
    }
    if (!_claimTapped) {
      if (const auto at = PlayButtonOnScreen(engine)) {
        _claimTapped = true;
        _tapAt = *at;
        input.QueuePointerButton(0, true, _tapAt);
        _releaseAt = frame + kTapFrames;
        return;
      }
      if (const auto at = ClaimButtonOnScreen(engine)) {
        _claimTapped = true;
        _tapAt = *at;
        input.QueuePointerButton(0, true, _tapAt);
        _releaseAt = frame + kTapFrames;
        return;
      }
    }
    const std::int64_t since = frame - _sceneStart;
    const auto* machine = engine.Find<GameStateMachine>();
    if (machine && machine->IsGameFinished()) return;
    if (since >= kFirstWin && (since - kFirstWin) % kWinEvery == 0) {
      input.QueueKey(Key::Space, true);
      _spaceUpAt = frame + 1;
    }
  }

 private:
  static constexpr std::int64_t kFirstWin = 90;
  static constexpr std::int64_t kWinEvery = 150;
  static constexpr std::int64_t kTapFrames = 3;

  /// The centre of the start screen's play button while the screen waits for it; none elsewhere.
  static std::optional<Vector2> PlayButtonOnScreen(Engine& engine) {
    auto* start = engine.Find<LastLevelSceneLoader>();
    if (!start || !start->_waitForPlay || start->IsLoadAsked()) return std::nullopt;
    const Transform* play = start->GetEntity().GetTransform().FindChild("Play");
    const auto* rect = play ? play->GetEntity().GetComponent<RectTransform>() : nullptr;
    if (!rect || rect->GetScreenRect().Width() <= 0.0f) return std::nullopt;
    return rect->GetScreenRect().Center();
  }

  /// The centre of the shown, not yet pressed claim button; none while there is none.
  static std::optional<Vector2> ClaimButtonOnScreen(Engine& engine) {
    auto* claim = engine.Find<ClaimRewardOnClick>();
    if (!claim || claim->IsClaimed() || !claim->GetEntity().IsActiveInHierarchy()) return std::nullopt;
    const auto* rect = claim->GetEntity().GetComponent<RectTransform>();
    if (!rect || rect->GetScreenRect().Width() <= 0.0f) return std::nullopt;
    return rect->GetScreenRect().Center();
  }

  std::string _scene;
  std::int64_t _sceneStart = 0;
  bool _claimTapped = false;
  Vector2 _tapAt{0.0f};
  std::optional<std::int64_t> _releaseAt;
  std::optional<std::int64_t> _spaceUpAt;
};

void PrintProgress(const char* when) {
  SaveFile& save = Stores::Current().GetSaveFile();
  std::printf("%s: levels won %d, last level %d, money %d\n", when, save.LoadInt("PassedLevels", 0),
              save.LoadInt("LastSceneNumber", 1), Stores::Current().GetPreferences().GetInt("Money", 0));
}

/// Counts the errors the run logs: any of them means the run did not do all it was asked.
class ErrorCounter {
 public:
  explicit ErrorCounter(Log& log) : _log(log) {
    _token = _log.AddSink([this](const LogLine& line) {
      if (line.level != LogLevel::Error) return;
      if (_count++ == 0) _first = line.text;
    });
  }
  ~ErrorCounter() { _log.RemoveSink(_token); }
  ErrorCounter(const ErrorCounter&) = delete;
  ErrorCounter& operator=(const ErrorCounter&) = delete;

  int Count() const { return _count; }
  const std::string& First() const { return _first; }

 private:
  Log& _log;
  std::uint64_t _token = 0;
  int _count = 0;
  std::string _first;
};

int Refuse(const std::string& why) {
  std::fprintf(stderr, "pelorin: %s\n", why.c_str());
  return 1;
}

/// The levels a bot run is to win: the one asked for, or every level of the build after its start scene.
std::vector<std::string> BotLevels(const GameOptions& game) {
  if (!game.scene.empty()) return {game.scene};
  std::vector<std::string> levels = BuildFile::Read();
  if (!levels.empty()) levels.erase(levels.begin());
  return levels;
}

/// Every level won and its reward claimed.
bool WonAll(const Bot& bot, const std::vector<std::string>& levels) {
  return std::all_of(levels.begin(), levels.end(), [&](const std::string& level) { return bot.HasClaimed(level); });
}

void PrintBotRuns(const Bot& bot) {
  std::printf("The bot won %d level%s:\n", bot.LevelsWon(), bot.LevelsWon() == 1 ? "" : "s");
  for (const Bot::LevelRun& r : bot.Runs())
    std::printf("  %-10s %-9s %6lld frames  %7.2f s  %d defeats\n", r.scene.c_str(),
                r.claimed ? "won"
                : r.won   ? "unclaimed"
                          : "not won",
                static_cast<long long>(r.frames), r.gameSeconds, r.losses);
}

}  // namespace

std::string FramesRefusal(long long frames) {
  if (frames >= 1) return {};
  return "--frames must be a whole number of at least 1 (not " + std::to_string(frames) + ")";
}

std::string ScreenshotRefusal(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".png") return {};
  return "the screenshot " + path + " must be a .png file: pictures are written as PNG only";
}

int RunHeadless(const GameOptions& gameOptions, const HeadlessOptions& options) {
  if (const std::string why = FramesRefusal(options.frames); !why.empty()) return Refuse(why);
  if (!options.screenshot.empty())
    if (const std::string why = ScreenshotRefusal(options.screenshot); !why.empty()) return Refuse(why);
  std::shared_ptr<const Recording> recording;
  if (!options.replay.empty() && !(recording = Replay::Load(options.replay, options.force))) return 1;
  GameOptions game = gameOptions;
  Engine engine;
  const ErrorCounter errors(engine.GetLog());
  // Without a window the terminal is the only place a problem shows: stdout tells the run's story, the
  // log's errors go to stderr.
  if (game.quiet) engine.GetLog().SetEcho(false);
  else engine.GetLog().SetEchoErrorsOnly();
  std::optional<LogFile> logFile;
  if (!game.logFile.empty() && !logFile.emplace(engine.GetLog(), game.logFile).IsOpen()) {
    std::fprintf(stderr, "pelorin: the log file %s can't be written\n", game.logFile.c_str());
    return 1;
  }
  engine.AddModule<FlowReporter>();
  auto& script = engine.AddModule<ScriptedInput>();
  std::optional<Replay> replay;
  Bot* bot = nullptr;
  try {
    if (options.script.ends_with(".json")) {
      // Scripts that aim at entities by name (resources/input/*.json).
      engine.AddModule<InputScript>(InputScript::Load(options.script));
    } else if (!options.script.empty()) {
      std::ifstream in(options.script);
      if (!in) throw Failure("The input script '" + options.script + "' can't be read");
      std::stringstream text;
      text << in.rdbuf();
      for (const auto& step : ScriptedInput::Parse(text.str(), options.script)) script.Add(step);
    }
    if (options.autoWin) engine.AddModule<AutoWinner>();
    if (options.bot) {
      bot = &engine.AddModule<Bot>();
      bot->SetStory([&engine](const std::string& line) { FlowReporter::Print(engine, line); });
    }
    if (recording) {
      replay.emplace(engine, game, recording);
    } else {
      engine.GetRandom().Seed(options.seed);
      // The screen the run plays on, pictures or not: the layout and taps by pixel depend on it.
      engine.GetInput().SetScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
      if (!options.record.empty()) StartRecording(engine, game, false);
    }
    if (game.printScreenPositions) engine.AddModule<ScreenPositions>();
    SetUpGame(engine, game);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelorin: %s\n", failure.what());
    // A quiet log kept the cause off the terminal.
    if (game.quiet && errors.Count() > 0)
      std::fprintf(stderr, "pelorin: the first error logged: %s\n", errors.First().c_str());
    return 1;
  }
  // A folder that could not hold the save database leaves the progress in memory: the run would play, save
  // nothing and say it did.
  if (!game.inMemoryProgress && Stores::Of(engine).Database().InMemory())
    return Refuse("the data folder " + Stores::Of(engine).DataDirectory().string() +
                  " can't hold the save database; give another with --data-dir, or "
                  "run with --memory");

  std::unique_ptr<OffscreenRenderer> pictures;
  if (!options.screenshot.empty()) {
    std::string whyNot;
    // A replay's pictures are of the recorded screen: the renderer sets the screen's size to its own.
    const Vector2 screen = engine.GetInput().ScreenSize();
    pictures = OffscreenRenderer::Create(engine, recording ? static_cast<int>(screen.x) : options.width,
                                         recording ? static_cast<int>(screen.y) : options.height, &whyNot);
    if (!pictures) std::printf("No off-screen rendering here (%s): no screenshot.\n", whyNot.c_str());
  }

  std::printf("Progress is kept in %s.\n",
              game.inMemoryProgress ? "memory only" : Stores::Of(engine).Database().Path().c_str());
  PrintProgress("Before");
  if (options.profile) engine.SetProfiling(true);
  HeadlessLoop loop(engine);
  const std::vector<std::string> wanted = bot ? BotLevels(game) : std::vector<std::string>{};
  std::function<bool(Engine&)> afterFrame;
  // A bot's run ends once it has won every level it was asked to.
  if (bot) afterFrame = [&](Engine&) { return !WonAll(*bot, wanted); };
  if (replay) {
    loop.SetFrameTimes([&replay](std::int64_t frame) { return replay->FrameTime(frame); });
    // Past the first frame that differs every frame differs.
    afterFrame = [&replay](Engine&) { return !replay->Diverged(); };
  }
  const auto run = loop.Run(replay ? replay->Frames() : options.frames, afterFrame);
  engine.Quit();
  // The last save point: what the file refused during the run is tried once more.
  SaveDatabase& database = Stores::Of(engine).Database();
  const bool saved = database.Flush() && database.AllSaved();
  PrintProgress("After");
  std::printf("Ran %lld frames (%.2f s of game time).\n", static_cast<long long>(run),
              engine.GetTime().TimeSinceStart());
  if (options.profile) PrintProfile(engine);
  if (pictures) {
    if (!pictures->SaveScreenshot(options.screenshot)) {
      std::fprintf(stderr, "pelorin: the screenshot could not be written to %s\n", options.screenshot.c_str());
      return 1;
    }
    std::printf("Wrote the last frame to %s.\n", options.screenshot.c_str());
  }
  if (!options.record.empty() && !SaveRecording(engine, options.record)) return 1;
  if (!saved) {
    std::fprintf(stderr, "pelorin: the progress of this run could not be saved in %s\n",
                 Stores::Of(engine).DataDirectory().c_str());
    return 1;
  }
  if (bot) {
    PrintBotRuns(*bot);
    if (!WonAll(*bot, wanted)) {
      std::string missing;
      for (const auto& level : wanted)
        if (!bot->HasClaimed(level)) missing += (missing.empty() ? "" : ", ") + level;
      return Refuse("the bot did not win " + missing + " in " + std::to_string(run) + " frames: " +
                    bot->Describe(engine) + (pictures ? ", the last frame in " + options.screenshot : ""));
    }
  }
  if (replay)
    if (const int verdict = replay->Verdict(run); verdict != 0) return verdict;
  if (errors.Count() > 0)
    return Refuse("the run logged " + std::to_string(errors.Count()) + (errors.Count() == 1 ? " error" : " errors") +
                  ", the first: " + errors.First());
  return 0;
}

void PrintProfile(const Engine& engine) {
  const FrameProfile means = engine.ProfileMeans();
  std::printf("Frame stages, mean of %lld frames:\n", static_cast<long long>(engine.ProfiledFrames()));
  for (int i = 0; i < FrameProfile::kStages; ++i) {
    const auto stage = static_cast<ProfileStage>(i);
    std::printf("  %-12s %10.1f us\n", ProfileStageName(stage), means[stage]);
  }
  std::printf("  %-12s %10.1f us\n", "Total", means.Total());
  // Out before anything at exit (a sanitizer's leak report ends the process before stdio flushes).
  std::fflush(stdout);
}

}  // namespace pelorin::app

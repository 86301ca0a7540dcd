#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <cstdint>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Demo.h"
#include "app/Game.h"
#include "core/GameProgressionDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Resources.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/store/Stores.h"
#include "framework/CommonLazyFacade.h"
#include "player/InputScript.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"
#include "ui/ClaimRewardOnClick.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

/// A build whose only scene names a component that does not exist, so the run fails on its first load.
void WriteBrokenBuild(const pelorin::testing::ScratchResources& resources) {
  resources.Write("build.json", R"({"scenes": ["Broken"]})");
  resources.Write("scenes/Broken.json", R"({"entities": [{"name": "A", "components": [{"type": "No.Such.Thing"}]}]})");
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Without a window the terminal is where a failed run says why: the log's errors go to stderr unless the
// run is quiet, and --log keeps every line in a file either way.
TEST(DemoTest, AHeadlessRunPrintsTheLogsErrorsOnStderrUnlessQuietAndKeepsThemInItsLogFile) {
  struct Case {
    const char* name;
    bool quiet;
    bool withLogFile;
    bool printed;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"--quiet", true, false, false},
      {"--quiet --log", true, true, false},
      {"--log", false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pelorin::testing::ScratchResources resources;
    WriteBrokenBuild(resources);
    GameOptions game;
    game.inMemoryProgress = true;
    game.quiet = c.quiet;
    if (c.withLogFile) game.logFile = (resources.Root() / "run.log").string();
    HeadlessOptions options;
    options.frames = 3;

    ::testing::internal::CaptureStderr();
    const int status = RunHeadless(game, options);
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    // The load error names the scene file and what it could not make.
    const bool logged = printed.find("error: ") != std::string::npos &&
                        printed.find("Broken.json") != std::string::npos &&
                        printed.find("No.Such.Thing") != std::string::npos;
    EXPECT_EQ(logged, c.printed) << printed;
    // The program's own one-line reason is not part of the log: it is printed either way.
    EXPECT_NE(printed.find("pelorin: The scene 'Broken' could not be loaded"), std::string::npos) << printed;
    if (c.withLogFile) {
      const std::string kept = ReadFile(game.logFile);
      EXPECT_NE(kept.find("error: "), std::string::npos) << kept;
      EXPECT_NE(kept.find("No.Such.Thing"), std::string::npos) << kept;
    }
  }
}

TEST(DemoTest, ALogFileThatCantBeWrittenFailsTheRun) {
  pelorin::testing::ScratchResources resources;
  WriteBrokenBuild(resources);
  GameOptions game;
  game.inMemoryProgress = true;
  game.logFile = (resources.Root() / "no such folder" / "run.log").string();
  ::testing::internal::CaptureStderr();
  const int status = RunHeadless(game, HeadlessOptions{});
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_NE(printed.find("pelorin: the log file " + game.logFile + " can't be written"), std::string::npos) << printed;
}

// Every headless run ends with a status that says whether it did what was asked, and a failed one says
// why on stderr even when the log is quiet.
TEST(DemoTest, AHeadlessRunEndsWithAStatusThatSaysWhetherItDidWhatWasAsked) {
  const std::string level = R"({"entities": [{"name": "Floor"}]})";
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    long long frames = 3;
    std::string screenshot;
    bool dataFolderUnderAFile = false;
    int status = 1;
    const char* says = "";
  };
  const Case cases[] = {
      {"a clean level", {{"scenes/A.json", level}}, 3, "", false, 0, ""},
      {"the level scene missing", {}, 3, "", false, 1, "pelorin: The scene 'A' could not be loaded"},
      {"a template missing",
       {{"scenes/A.json", R"({"entities": [{"template": "NoSuchRig", "name": "Rig"}]})"}},
       3,
       "",
       false,
       1,
       "pelorin: the first error logged: "},
      {"a broken settings file",
       {{"scenes/A.json", level}, {"settings/PhysicsLayers.json", "{\"layers\": ["}},
       3,
       "",
       false,
       1,
       "pelorin: the run logged "},
      {"the data folder unusable", {{"scenes/A.json", level}}, 3, "", true, 1, "can't hold the save database"},
      {"no frames",
       {{"scenes/A.json", level}},
       0,
       "",
       false,
       1,
       "pelorin: --frames must be a whole number of at least 1 (not 0)\n"},
      {"fewer than no frames",
       {{"scenes/A.json", level}},
       -7,
       "",
       false,
       1,
       "pelorin: --frames must be a whole number of at least 1 (not -7)\n"},
      {"a screenshot that is no PNG",
       {{"scenes/A.json", level}},
       3,
       "last.jpg",
       false,
       1,
       "pelorin: the screenshot last.jpg must be a .png file: pictures are written as PNG only\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The game's own resources with the case's files over them.
    const std::filesystem::path real = ResourceRoot();
    pelorin::testing::ScratchResources resources;
    std::filesystem::copy(real, resources.Root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    resources.Write("build.json", R"({"scenes": ["A"]})");
    for (const auto& [file, text] : c.files) resources.Write(file, text);
    GameOptions game;
    game.quiet = true;
    game.inMemoryProgress = !c.dataFolderUnderAFile;
    if (c.dataFolderUnderAFile) game.dataDirectory = (resources.Root() / "build.json" / "data").string();
    HeadlessOptions options;
    options.frames = c.frames;
    options.screenshot = c.screenshot;

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = RunHeadless(game, options);
    std::fflush(stdout);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, c.status) << out << err;
    if (c.status == 0) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    if (std::string(c.name) == "a template missing") {
      EXPECT_NE(err.find("NoSuchRig"), std::string::npos) << err;
    }
    if (std::string(c.name) == "a broken settings file") {
      EXPECT_NE(err.find("PhysicsLayers.json"), std::string::npos) << err;
    }
    EXPECT_EQ(out.find("Progress is kept in ."), std::string::npos) << out;
  }
}

/// A save folder of its own under the system's temporary folder, gone with everything in it at the end.
class DataFolder {
 public:
  explicit DataFolder(const std::string& name)
      : _path(std::filesystem::temp_directory_path() / ("pelorin-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_path);
  }
  ~DataFolder() { std::filesystem::remove_all(_path); }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  std::string Path() const { return _path.string(); }

 private:
  std::filesystem::path _path;
};

/// A headless run as `pelorin run --headless` makes it, with what it printed.
struct Printed {
  int status = 0;
  std::string out;
};
Printed RunPrinting(const GameOptions& game, const HeadlessOptions& options) {
  ::testing::internal::CaptureStdout();
  Printed run;
  run.status = RunHeadless(game, options);
  std::fflush(stdout);
  run.out = ::testing::internal::GetCapturedStdout();
  return run;
}

/// The money of a progress line ("Before: levels won 0, last level 1, money 0"); -1 without that line.
int MoneyOf(const std::string& printed, const std::string& when) {
  const std::size_t line = printed.find(when + ": levels won");
  if (line == std::string::npos) return -1;
  const std::size_t money = printed.find("money ", line);
  return money == std::string::npos ? -1 : std::stoi(printed.substr(money + 6));
}

GameOptions Level1On(const DataFolder& data) {
  GameOptions game;
  game.dataDirectory = data.Path();
  game.scene = "Level_1";
  game.quiet = true;
  return game;
}

// Level_1 won by its script and its reward claimed in one run of the program; the next run starts with
// that money.
TEST(DemoTest, MoneyClaimedInOneRunIsSavedAndShownByTheNext) {
  const DataFolder data("claimed-money");
  HeadlessOptions play;
  play.script = InputScript::PathOf("Level_1Run");
  play.frames = 60LL * 30;
  const Printed first = RunPrinting(Level1On(data), play);
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_NE(first.out.find("state WinState"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("scene Level_2"), std::string::npos) << "the claim goes on to the next level\n" << first.out;
  EXPECT_EQ(MoneyOf(first.out, "Before"), 0) << first.out;
  const int earned = MoneyOf(first.out, "After");
  EXPECT_GT(earned, 0) << first.out;

  HeadlessOptions look;
  look.frames = 1;
  const Printed second = RunPrinting(Level1On(data), look);
  ASSERT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(MoneyOf(second.out, "Before"), earned) << second.out;
}

TEST(DemoTest, AProfiledRunPrintsEachStagesMeanTime) {
  const DataFolder data("profiled");
  HeadlessOptions options;
  options.frames = 30;
  options.profile = true;
  const Printed run = RunPrinting(Level1On(data), options);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Frame stages, mean of 30 frames:"), std::string::npos) << run.out;
  for (int i = 0; i < FrameProfile::kStages; ++i) {
    const std::string name = ProfileStageName(static_cast<ProfileStage>(i));
    EXPECT_NE(run.out.find("  " + name + " "), std::string::npos) << name << "\n" << run.out;
  }
  // The physics stage of a level steps bodies each frame: its mean is more than nothing.
  const std::size_t physics = run.out.find("  physics ");
  ASSERT_NE(physics, std::string::npos) << run.out;
  EXPECT_GT(std::stod(run.out.substr(physics + 10)), 0.0) << run.out;

  options.profile = false;
  const Printed plain = RunPrinting(Level1On(data), options);
  EXPECT_EQ(plain.out.find("Frame stages"), std::string::npos) << plain.out;
}

/// Kills the program without any shutdown a few frames after the scene's claim button has paid, having
/// first written the money it saw to a pipe.
class KillAfterClaim : public EngineModule {
 public:
  explicit KillAfterClaim(int pipe) : _pipe(pipe) {}
  ModuleOrder Order() const override { return ModuleOrder::Observer; }
  void OnStage(FrameStage stage, Engine& engine) override {
    if (stage != FrameStage::Input) return;
    if (_framesLeft < 0) {
      const auto* claim = engine.Find<ClaimRewardOnClick>();
      if (!claim || !claim->IsRewarded()) return;
      const int money = static_cast<int>(std::lround(CommonLazyFacade::_db()->Money.Value()));
      if (::write(_pipe, &money, sizeof money) != sizeof money) std::_Exit(2);
      _framesLeft = 3;
    }
    if (_framesLeft-- == 0) ::kill(::getpid(), SIGKILL);
  }

 private:
  int _pipe;
  int _framesLeft = -1;
};

TEST(DemoTest, TheMoneyOfAClaimIsKeptWhenTheProgramIsKilledRightAfterIt) {
  const DataFolder data("killed-after-claim");
  int paid[2];
  ASSERT_EQ(::pipe(paid), 0);
  GTEST_FLAG_SET(death_test_style, "fast");
  EXPECT_EXIT(
      {
        Engine engine;
        engine.GetLog().SetEcho(false);
        engine.AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_1Run")));
        engine.AddModule<KillAfterClaim>(paid[1]);
        SetUpGame(engine, Level1On(data));
        HeadlessLoop(engine).Run(std::int64_t{60} * 30);
        std::_Exit(3);  // no claim paid
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ::close(paid[1]);
  int money = -1;
  ASSERT_EQ(::read(paid[0], &money, sizeof money), static_cast<ssize_t>(sizeof money)) << "the claim paid";
  ::close(paid[0]);
  EXPECT_GT(money, 0);

  HeadlessOptions look;
  look.frames = 1;
  const Printed after = RunPrinting(Level1On(data), look);
  ASSERT_EQ(after.status, 0) << after.out;
  EXPECT_EQ(MoneyOf(after.out, "Before"), money) << after.out;
}

// Another program holds a read lock on a save file in the older journal mode: the run shows the progress
// it found, ends with a failure and says why; once the lock is gone the next run saves and ends well.
TEST(DemoTest, ARunWhoseProgressCouldNotBeSavedEndsWithAFailure) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pelorin-unsaved-" + std::to_string(::getpid()));
  const std::filesystem::path file = folder / pelorin::engine::Stores::kFileName;
  std::filesystem::remove_all(folder);
  {
    pelorin::engine::Stores seed;
    seed.OpenFile(file);
    seed.GetSaveFile().SaveInt("PassedLevels", 4);
  }
  sqlite3* other = nullptr;
  sqlite3_stmt* reading = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "PRAGMA journal_mode=DELETE; BEGIN", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(other, "SELECT * FROM save_file", -1, &reading, nullptr);
  ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);

  GameOptions game;
  game.dataDirectory = folder.string();
  game.scene = "Level_1";
  HeadlessOptions options;
  options.frames = 10;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int locked = RunHeadless(game, options);
  std::fflush(stdout);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(locked, 1);
  EXPECT_NE(out.find("Before: levels won 4"), std::string::npos) << out;
  EXPECT_NE(err.find("pelorin: the progress of this run could not be saved in " + folder.string()), std::string::npos)
      << err;

  sqlite3_finalize(reading);
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ::testing::internal::CaptureStdout();
  const int freed = RunHeadless(game, options);
  std::fflush(stdout);
  const std::string again = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(freed, 0) << again;
  EXPECT_NE(again.find("After: levels won 4"), std::string::npos) << again;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pelorin::app

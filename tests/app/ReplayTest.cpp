// Recorded runs of the shipped levels replay to the same state in every frame, through the program's own
// headless run; a recording that was edited is caught at the frame the edit takes effect, and a
// recording of other content is refused before it plays.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/Demo.h"
#include "app/Game.h"
#include "app/Replay.h"
#include "engine/assets/BuildFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/TextFile.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/replay/Recording.h"
#include "engine/store/Stores.h"
#include "player/InputScript.h"
#include "publisher/UiAdPresenter.h"
#include "support/ScratchResources.h"

namespace pelorin::app {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome PlayHeadless(const HeadlessOptions& options, const std::string& scene = {}) {
  GameOptions game;
  game.scene = scene;
  game.inMemoryProgress = true;
  game.quiet = true;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  Outcome o;
  o.status = RunHeadless(game, options);
  o.err = ::testing::internal::GetCapturedStderr();
  o.out = ::testing::internal::GetCapturedStdout();
  return o;
}

/// A level played by its input script for `frames` frames, recorded to `file`.
Outcome RecordLevel(const std::string& level, long long frames, const fs::path& file) {
  HeadlessOptions options;
  options.frames = frames;
  options.script = pelorin::game::InputScript::PathOf(level + "Run").string();
  options.record = file.string();
  return PlayHeadless(options, level);
}

Outcome Replay(const fs::path& file, bool force = false) {
  HeadlessOptions options;
  options.replay = file.string();
  options.force = force;
  return PlayHeadless(options);
}

class ReplayTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return scratch / name; }
  void SetUp() override {
    scratch = fs::temp_directory_path() / ("pelorin-replay-test-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }
  fs::path scratch;
};

struct LevelRun {
  const char* level;
  long long frames;  // to a few frames after the claim loads the next level
};

void PrintTo(const LevelRun& run, std::ostream* out) { *out << run.level; }

class LevelReplayTest : public ReplayTest, public ::testing::WithParamInterface<LevelRun> {};

// Each level's script plays it to the win and claims the reward, which loads the next level; the replay
// goes through all of it, scene change included, frame for frame.
TEST_P(LevelReplayTest, AScriptedRunReplaysWithTheSameStateEveryFrame) {
  const LevelRun c = GetParam();
  const fs::path file = File(std::string(c.level) + ".json");
  const Outcome recorded = RecordLevel(c.level, c.frames, file);
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  const Recording r = Recording::Load(file);
  ASSERT_EQ(static_cast<long long>(r.frames.size()), c.frames);
  EXPECT_EQ(r.scene, c.level);
  EXPECT_EQ(r.screen, Vector2(540.0f, 960.0f)) << "the run's screen, with no screenshot asked for";
  EXPECT_TRUE(std::any_of(r.frames.begin(), r.frames.end(), [](const RecordedFrame& f) { return !f.events.empty(); }));
  EXPECT_NE(recorded.out.find("state WinState"), std::string::npos) << recorded.out;

  const Outcome replayed = Replay(file);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.out.find("The replay matches the recording: " + std::to_string(c.frames) + " frames"),
            std::string::npos)
      << replayed.out;
  // The same story: the win, the claim, the next level.
  EXPECT_NE(replayed.out.find("state WinState"), std::string::npos);
  EXPECT_NE(replayed.out.find("scene Level_"), replayed.out.rfind("scene Level_")) << "the next level loads";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelReplayTest,
                         ::testing::Values(LevelRun{"Level_1", 1000}, LevelRun{"Level_2", 1430},
                                           LevelRun{"Level_3", 1640}),
                         [](const auto& run) { return std::string(run.param.level); });

/// The levels of the build after its start scene.
std::vector<std::string> BuildLevels() {
  std::vector<std::string> scenes = BuildFile::Read();
  if (!scenes.empty()) scenes.erase(scenes.begin());
  return scenes;
}

class BotReplayTest : public ReplayTest, public ::testing::WithParamInterface<std::string> {};

// The autoplayer plays through the pointer as a finger would; its run of each level is recorded like any
// other and replays frame for frame without it, the win and the claim included.
TEST_P(BotReplayTest, TheBotsRunOfTheLevelReplaysWithTheSameStateEveryFrame) {
  const std::string level = GetParam();
  const fs::path file = File(level + ".json");
  HeadlessOptions options;
  options.bot = true;
  options.frames = 60LL * 60;
  options.record = file.string();
  const Outcome played = PlayHeadless(options, level);
  // Whether the bot wins is the bot's own check; a recording of a lost run must replay as well.
  ASSERT_TRUE(fs::exists(file)) << played.err;
  const Recording r = Recording::Load(file);
  EXPECT_TRUE(std::any_of(r.frames.begin(), r.frames.end(), [](const RecordedFrame& f) {
    return std::any_of(f.events.begin(), f.events.end(),
                       [](const InputEvent& e) { return e.kind == InputEvent::Button && e.pressed; });
  })) << "the bot pressed";

  const Outcome replayed = Replay(file);
  EXPECT_EQ(replayed.status, 0) << level << ": " << replayed.err;
  EXPECT_NE(replayed.out.find("The replay matches the recording: " + std::to_string(r.frames.size()) + " frames"),
            std::string::npos)
      << replayed.out;
  std::printf("[ replay   ] %s: the bot's %zu frames replayed alike\n", level.c_str(), r.frames.size());
}

INSTANTIATE_TEST_SUITE_P(Shipped, BotReplayTest, ::testing::ValuesIn(BuildLevels()),
                         [](const ::testing::TestParamInfo<std::string>& run) { return run.param; });

TEST_F(ReplayTest, ARecordingWithOneEventMovedReportsTheFirstFrameThatDiffers) {
  const fs::path file = File("Level_1.json");
  ASSERT_EQ(RecordLevel("Level_1", 420, file).status, 0);
  Recording r = Recording::Load(file);
  // The script's first press on an anchor, a frame later.
  const auto press = std::find_if(r.frames.begin(), r.frames.end(), [](const RecordedFrame& f) {
    return std::any_of(f.events.begin(), f.events.end(),
                       [](const InputEvent& e) { return e.kind == InputEvent::Button && e.pressed; });
  });
  ASSERT_NE(press, r.frames.end());
  const auto at = static_cast<std::size_t>(press - r.frames.begin());
  std::swap(r.frames[at].events, r.frames[at + 1].events);
  const fs::path moved = File("moved.json");
  r.Save(moved);

  const Outcome replayed = Replay(moved);
  EXPECT_EQ(replayed.status, 1);
  EXPECT_NE(replayed.err.find("the replay differs from the recording at frame " + std::to_string(at) + ": input"),
            std::string::npos)
      << replayed.err;
  // It stops where it differs rather than playing on.
  EXPECT_NE(replayed.out.find("Ran " + std::to_string(at + 1) + " frames"), std::string::npos) << replayed.out;
}

TEST_F(ReplayTest, ARecordingOfOtherContentIsRefusedUnlessForced) {
  const fs::path file = File("short.json");
  ASSERT_EQ(RecordLevel("Level_1", 30, file).status, 0);

  // The same resources with one file's bytes changed (a space that changes nothing in play).
  const fs::path original = ResourceRoot();
  pelorin::testing::ScratchResources changed;
  fs::copy(original, changed.Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path scene = changed.Root() / "scenes/Level_1.json";
  TextFile::Replace(scene, TextFile::Read(scene) + " ");

  const Outcome refused = Replay(file);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("was recorded with other content"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.out.find("Ran "), std::string::npos) << "nothing was played";

  const Outcome forced = Replay(file, true);
  EXPECT_NE(forced.err.find("replaying anyway (--force)"), std::string::npos) << forced.err;
  EXPECT_EQ(forced.status, 0) << forced.err;
}

// A run on a small screen replays on it, and so do its pictures, whatever size a replay would draw by default.
TEST_F(ReplayTest, AReplayPlaysAndDrawsOnTheRecordedScreen) {
  HeadlessOptions options;
  options.frames = 40;
  options.width = 300;
  options.height = 500;
  options.script = pelorin::game::InputScript::PathOf("Level_1Run").string();
  options.record = File("small.json").string();
  ASSERT_EQ(PlayHeadless(options, "Level_1").status, 0);
  EXPECT_EQ(Recording::Load(options.record).screen, Vector2(300.0f, 500.0f));

  HeadlessOptions replay;
  replay.replay = options.record;
  replay.screenshot = File("small.png").string();
  const Outcome replayed = PlayHeadless(replay);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  if (replayed.out.find("No off-screen rendering here") == std::string::npos) {
    const std::string png = TextFile::Read(replay.screenshot);
    ASSERT_GE(png.size(), 24u);
    // The PNG header's width and height, big-endian.
    const auto number = [&png](std::size_t at) {
      return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(number(16), 300);
    EXPECT_EQ(number(20), 500);
  }
}

TEST_F(ReplayTest, ARecordingThatCantBeWrittenOrReadFailsTheRunSayingWhy) {
  HeadlessOptions unwritable;
  unwritable.frames = 5;
  unwritable.record = (scratch / "no such folder" / "run.json").string();
  const Outcome notWritten = PlayHeadless(unwritable, "Level_1");
  EXPECT_EQ(notWritten.status, 1);
  EXPECT_NE(notWritten.err.find("the recording could not be written"), std::string::npos) << notWritten.err;

  const fs::path cut = File("cut.json");
  ASSERT_EQ(RecordLevel("Level_1", 5, cut).status, 0);
  const std::string text = TextFile::Read(cut);
  TextFile::Replace(cut, text.substr(0, text.size() / 2));
  const Outcome notRead = Replay(cut);
  EXPECT_EQ(notRead.status, 1);
  EXPECT_NE(notRead.err.find(cut.string() + ":"), std::string::npos) << "names the file: " << notRead.err;
  EXPECT_EQ(notRead.out.find("Ran "), std::string::npos) << "nothing was played";
}

// A run begins with what the data folder holds (money, levels won) and its seed; its replay begins with
// the same, the progress in memory, and leaves the folder alone.
TEST_F(ReplayTest, AReplayStartsFromTheProgressAndTheSeedTheRecordedRunHad) {
  const fs::path data = scratch / "data";
  {
    Engine engine;
    Stores& stores = Stores::Of(engine);
    stores.SetDataDirectory(data);
    ASSERT_TRUE(stores.OpenUserDatabase());
    stores.GetPreferences().SetInt("Money", 500);
    stores.GetSaveFile().SaveInt("PassedLevels", 2);
  }
  HeadlessOptions options;
  options.frames = 300;
  options.script = pelorin::game::InputScript::PathOf("Level_1Run").string();
  options.record = File("rich.json").string();
  // And with a seed of its own, which the replay takes from the recording.
  options.seed = 77;
  GameOptions game;
  game.scene = "Level_1";
  game.dataDirectory = data.string();
  game.quiet = true;
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(RunHeadless(game, options), 0);
  ::testing::internal::GetCapturedStdout();

  Recording r = Recording::Load(options.record);
  EXPECT_EQ(r.seed, 77u);
  const auto money =
      std::find_if(r.stores.begin(), r.stores.end(), [](const RecordedValue& v) { return v.key == "Money"; });
  ASSERT_NE(money, r.stores.end());
  EXPECT_EQ(money->table, SaveDatabase::Table::Preferences);
  EXPECT_EQ(money->value, StoredValue(std::int32_t{500}));
  const auto before = fs::last_write_time(data / Stores::kFileName);

  EXPECT_EQ(Replay(options.record).status, 0);
  EXPECT_EQ(fs::last_write_time(data / Stores::kFileName), before) << "the replay saved nothing";

  // Replayed from other money, the run differs in the stores from its first frame.
  money->value = std::int32_t{499};
  r.Save(File("poorer.json"));
  const Outcome poorer = Replay(File("poorer.json"));
  EXPECT_EQ(poorer.status, 1);
  EXPECT_NE(poorer.err.find("at frame 0: stores differs"), std::string::npos) << poorer.err;
}

// In a window the publisher's advertisement after the claim shows a card for a few seconds of real time;
// headless it is over at once. A window's recording is replayed with the window's cards, so the next
// level loads in the same frame as it did.
TEST_F(ReplayTest, AWindowsRecordingReplaysWithTheWindowsAdvertisementCards) {
  const fs::path file = File("window.json");
  {
    pelorin::game::AdPresenter::Install(std::make_unique<pelorin::game::UiAdPresenter>());
    Engine engine;
    engine.GetLog().SetEcho(false);
    engine.GetInput().SetScreenSize({540.0f, 960.0f});
    engine.AddModule<pelorin::game::InputScript>(
        pelorin::game::InputScript::Load(pelorin::game::InputScript::PathOf("Level_1Run")));
    GameOptions game;
    game.inMemoryProgress = true;
    game.scene = "Level_1";
    StartRecording(engine, game, true);
    SetUpGame(engine, game);
    HeadlessLoop(engine).Run(1100);
    pelorin::game::AdPresenter::Install(nullptr);
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(SaveRecording(engine, file.string()));
    ::testing::internal::GetCapturedStdout();
  }
  const Outcome replayed = Replay(file);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.out.find("scene Level_2"), std::string::npos) << "the claim went on to the next level";

  // The same recording taken for a headless one: the card is gone at once and the next level comes early.
  Recording headless = Recording::Load(file);
  headless.window = false;
  headless.Save(File("headless.json"));
  const Outcome early = Replay(File("headless.json"));
  EXPECT_EQ(early.status, 1);
  EXPECT_NE(early.err.find("the replay differs from the recording at frame"), std::string::npos) << early.err;
}

}  // namespace
}  // namespace pelorin::app

/*
 * Starts the game on its Start scene without a real device and checks the play button, the buttons
 * for won levels, and the sound and vibration switches. A StartRun builds a whole engine over a
 * store file, loads the scene and turns taps into pointer events, so the tests go through the same
 * input path as a player. The fixture picks the file and deletes it afterwards. Two runs in one
 * test share nothing but that file, which is how a restart is imitated. Won levels are written
 * before the scene loads, the last scene number after it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameProgressionDatabase.h"
#include "core/LastLevelSceneLoader.h"
#include "engine/assets/BuildFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/store/Stores.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/ComponentQueries.h"
#include "presentation/SoundController.h"
#include "presentation/VibrationController.h"
#include "support/TestWorld.h"
#include "support/Testing.h"
#include "ui/LoadLevelOnClick.h"
#include "ui/SettingSwitchOnClick.h"
#include "ui/WonLevelButtons.h"

namespace pelorin::testing {
namespace {

// Upright size in pixels; the layout test swaps the two for a sideways screen of 960 x 540.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// One start of the program on the shipped Start scene: a phone-sized screen, the interface, a silent
/// mixer, haptics that record, and the stores in `database` (a file, so the next start reads what this
/// one stored). Loads are seen as the active scene's name.
struct StartRun {
  /// `levels`: the build's number of levels, when not the shipped one's.
  explicit StartRun(const std::filesystem::path& database, const std::string& wonLevels = {}, int levels = 0,
                    Vector2 screen = {kWidth, kHeight}) {
    Engine& engine = world.GetEngine();
    // The size is set before the scene loads, so its first frame already has the screen the test
    // asked for.
    engine.GetInput().SetScreenSize(screen);
    engine.AddModule<UiSystem>();
    mixer = &engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>());
    auto haptics = std::make_unique<RecordingHapticsBackend>(true);
    // The pointer is taken before the move below hands the backend over to the Haptics module.
    recorder = haptics.get();
    engine.AddModule<Haptics>(std::move(haptics));
    Stores::Of(engine).OpenFile(database);
    // An empty list writes nothing, so a second run on the same file keeps what the first one
    // stored.
    if (!wonLevels.empty())
      Stores::Of(engine).GetSaveFile().SaveString(GameProgressionDatabase::kWonLevelsKey, wonLevels);
    BuildFile::Install(engine);
    // Follows the install, so that this list is the one in force when Start loads. With 12 levels
    // it holds 13 names: Start at index 0 and Level_n at index n.
    if (levels > 0) {
      std::vector<std::string> build{"Start"};
      for (int n = 1; n <= levels; ++n) build.push_back("Level_" + std::to_string(n));
      engine.Scenes().SetBuild(build);
    }
    // GoogleTest's ASSERT macros do not work in a constructor, so a failed load is recorded and
    // the run goes on.
    EXPECT_TRUE(engine.Scenes().LoadNow("Start"));
    world.Frame();
  }

  // The path starts below the StartInterface root, with a slash between generations, as in
  // Sound/Caption. The lookup is in the active scene, so use it before a tap has loaded a level.
  Entity& Find(const std::string& path) {
    Transform* found = world.ActiveScene().FindRoot("StartInterface")->GetTransform().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetEntity();
  }
  std::string Label(const std::string& path) { return Find(path).GetComponent<Text>()->GetText(); }
  // Press and release each get a frame of their own, both at the centre measured before the press.
  void Tap(Entity& element) {
    const Vector2 at = element.GetComponent<RectTransform>()->GetScreenRect().Center();
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }
  void Tap(const std::string& path) { Tap(Find(path)); }
  Preferences& Prefs() { return Stores::Of(world.engine).GetPreferences(); }
  const std::vector<Ref<LoadLevelOnClick>>& LevelButtons() { return world.engine.Find<WonLevelButtons>()->Buttons(); }
  Rect OnScreen(const std::string& path) { return Find(path).GetComponent<RectTransform>()->GetScreenRect(); }

  TestWorld world;
  // This pointer and the next do not own anything; they are good only as long as the world above.
  AudioMixer* mixer = nullptr;
  RecordingHapticsBackend* recorder = nullptr;
};

class StartScreenTest : public ::testing::Test {
 protected:
  StartScreenTest() {
    // The process id keeps parallel test processes apart, and the counter keeps tests within one
    // process apart.
    static std::atomic<int> next{0};
    database = std::filesystem::temp_directory_path() /
               ("pelorin-start-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + ".db");
    // A file may be left from an earlier process that had the same id.
    std::filesystem::remove(database);
  }
  ~StartScreenTest() override {
    // The overload with an error code does not throw when a file cannot be removed, which matters
    // in a destructor.
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix, ignored);
  }
  std::filesystem::path database;
};

TEST_F(StartScreenTest, TheScreenWaitsForPlayWhichLoadsTheLevelPlayedLast) {
  StartRun run(database);
  // Stored after the scene is up, so the test passes only if Play goes by the number as it stands
  // at the tap.
  Stores::Of(run.world.engine).GetSaveFile().SaveInt("LastSceneNumber", 2);
  // Three seconds without a touch show that the scene does not move on by itself.
  run.world.RunFor(3.0);
  EXPECT_EQ(run.world.ActiveScene().GetName(), "Start");
  EXPECT_FALSE(run.world.engine.Find<LastLevelSceneLoader>()->IsLoadAsked());
  run.Tap("Play");
  run.world.RunFor(0.2);
  EXPECT_EQ(run.world.ActiveScene().GetName(), "Level_2");
  EXPECT_FALSE(run.world.log.Contains(LogLevel::Error, ""));
}

TEST_F(StartScreenTest, ALevelButtonForEachLevelWonInCentredRowsClearOfTheRestUprightAndSideways) {
  const struct {
    const char* won;
    std::vector<int> buttons;
  } cases[] = {
      {"", {}},
      {"1", {1}},
      {"3,1,2", {1, 2, 3}},
      // A level the build does not have (saved by another version of the game) gets no button.
      {"1,2,3,4,5,13", {1, 2, 3, 4, 5}},
      {"12,11,10,9,8,7,6,5,4,3,2,1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
  };
  // The comparisons are strict, so rectangles that only share an edge do not overlap: one ending
  // at x = 100 and one beginning there are apart.
  auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (const Vector2 screen : {Vector2(kWidth, kHeight), Vector2(kHeight, kWidth)}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.won) + (screen.x < screen.y ? " upright" : " sideways"));
      StartRun run(database, c.won, 12, screen);
      run.world.Frames(2);  // laid out for the screen
      std::vector<int> numbers;
      std::vector<Rect> rects;
      for (const auto& button : run.LevelButtons()) {
        numbers.push_back(button->levelNumber);
        rects.push_back(button->GetEntity().GetComponent<RectTransform>()->GetScreenRect());
        EXPECT_EQ(ComponentQueries::ChildrenGet<Text>(button->GetEntity())->GetText(),
                  std::to_string(button->levelNumber));
      }
      EXPECT_EQ(numbers, c.buttons);
      EXPECT_EQ(run.Find("LevelsCaption").IsActiveSelf(), !c.buttons.empty()) << "the heading only over buttons";
      const Rect everything{{0, 0}, screen};
      const Rect others[] = {run.OnScreen("Title"), run.OnScreen("LevelsCaption"), run.OnScreen("Play"),
                             run.OnScreen("Sound"), run.OnScreen("Vibration")};
      for (std::size_t i = 0; i < rects.size(); ++i) {
        // The intersection equals the button only when the whole button lies within the screen.
        EXPECT_EQ(everything.Intersect(rects[i]), rects[i]) << "button " << i << " on the screen";
        for (const Rect& other : others) EXPECT_FALSE(overlap(rects[i], other)) << "button " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(rects[i], rects[j])) << i << " and " << j;
      }
      // Rows, each centred on the screen, in level order from the top.
      for (std::size_t first = 0; first < rects.size();) {
        // A row is a run of neighbouring buttons with exactly the same lower edge; last ends on
        // its final button.
        std::size_t last = first;
        while (last + 1 < rects.size() && rects[last + 1].min.y == rects[first].min.y) ++last;
        // Equal margins make the outer edges add up to the width: a row from 100 to 440 on a 540
        // screen gives 540.
        EXPECT_NEAR(rects[first].min.x + rects[last].max.x, screen.x, 1.0f) << "the row from " << first;
        if (last + 1 < rects.size()) {
          // Screen y grows upwards, so the lower row's top edge has to be under this row's bottom
          // edge.
          EXPECT_GT(rects[first].min.y, rects[last + 1].max.y) << "the next row is below";
        }
        first = last + 1;
      }
      std::error_code ignored;
      // The case with no won levels writes no list, so with the file kept, its sideways turn would
      // read the twelve levels of the last upright case.
      std::filesystem::remove(database, ignored);
    }
  }
}

TEST_F(StartScreenTest, ALevelButtonLoadsItsLevel) {
  StartRun run(database, "1,2,3");
  run.world.Frame();
  // Level 1 is the last played, so a button that loaded that level instead of its own would be
  // caught.
  Stores::Of(run.world.engine).GetSaveFile().SaveInt("LastSceneNumber", 1);
  // Stops the test here if the count differs, because index 2, the button of level 3, is read
  // next.
  ASSERT_EQ(run.LevelButtons().size(), 3u);
  run.Tap(run.LevelButtons()[2]->GetEntity());
  run.world.RunFor(0.2);
  EXPECT_EQ(run.world.ActiveScene().GetName(), "Level_3");
}

TEST_F(StartScreenTest, TheSwitchesShowFlipPersistAndAreHonouredAfterARestart) {
  {
    StartRun run(database);
    EXPECT_EQ(run.Label("Sound/Caption"), "SOUND ON");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION ON") << "a device with haptics starts with them on";
    EXPECT_FALSE(run.mixer->IsMuted());

    run.Tap("Sound");
    EXPECT_EQ(run.Label("Sound/Caption"), "SOUND OFF");
    EXPECT_TRUE(run.mixer->IsMuted());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(run.Prefs().GetInt(SoundController::kSoundEnabledKey, -1), 0);

    run.Tap("Vibration");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION OFF");
    EXPECT_EQ(run.Prefs().GetInt(VibrationController::kVibrationsEnabledKey, -1), 0);
    EXPECT_TRUE(run.recorder->Calls().empty()) << "switching vibrations off buzzes nothing";
    run.world.engine.Quit();
  }
  {
    // A new engine on the same file: what the switches show now can only have come from the store.
    StartRun run(database);
    EXPECT_EQ(run.Label("Sound/Caption"), "SOUND OFF");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION OFF");
    EXPECT_TRUE(run.mixer->IsMuted()) << "the stored choice is applied at the start";

    run.Tap("Vibration");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION ON");
    // The recorder is new with this run, so the count starts from zero and the one call belongs to
    // this tap.
    EXPECT_EQ(run.recorder->Calls().size(), 1u) << "switching vibrations on buzzes once";
    run.Tap("Sound");
    EXPECT_FALSE(run.mixer->IsMuted());
    EXPECT_EQ(run.Prefs().GetInt(SoundController::kSoundEnabledKey, -1), 1);
    run.world.engine.Quit();
  }
}

}  // namespace
}  // namespace pelorin::testing

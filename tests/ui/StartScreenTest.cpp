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

constexpr int kWidth = 540;
constexpr int kHeight = 960;

/// One start of the program on the shipped Start scene: a phone-sized screen, the interface, a silent
/// mixer, haptics that record, and the stores in `database` (a file, so the next start reads what this
/// one stored). Loads are seen as the active scene's name.
struct StartRun {
  /// `levels`: the build's number of levels, when not the shipped one's.
  explicit StartRun(const std::filesystem::path& database, const std::string& wonLevels = {}, int levels = 0) {
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({kWidth, kHeight});
    engine.AddModule<UiSystem>();
    mixer = &engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>());
    auto haptics = std::make_unique<RecordingHapticsBackend>(true);
    recorder = haptics.get();
    engine.AddModule<Haptics>(std::move(haptics));
    Stores::Of(engine).OpenFile(database);
    if (!wonLevels.empty())
      Stores::Of(engine).GetSaveFile().SaveString(GameProgressionDatabase::kWonLevelsKey, wonLevels);
    BuildFile::Install(engine);
    if (levels > 0) {
      std::vector<std::string> build{"Start"};
      for (int n = 1; n <= levels; ++n) build.push_back("Level_" + std::to_string(n));
      engine.Scenes().SetBuild(build);
    }
    EXPECT_TRUE(engine.Scenes().LoadNow("Start"));
    world.Frame();
  }

  Entity& Find(const std::string& path) {
    Transform* found = world.ActiveScene().FindRoot("StartInterface")->GetTransform().FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetEntity();
  }
  std::string Label(const std::string& path) { return Find(path).GetComponent<Text>()->GetText(); }
  void Tap(Entity& element) {
    const Vector2 at = element.GetComponent<RectTransform>()->GetScreenRect().Center();
    world.PointerDown(at);
    world.Frame();
    world.PointerUp(at);
    world.Frame();
  }
  void Tap(const std::string& path) { Tap(Find(path)); }
  Preferences& Prefs() { return Stores::Of(world.engine).GetPreferences(); }
  const std::vector<LoadLevelOnClick*>& LevelButtons() { return world.engine.Find<WonLevelButtons>()->Buttons(); }

  TestWorld world;
  AudioMixer* mixer = nullptr;
  RecordingHapticsBackend* recorder = nullptr;
};

class StartScreenTest : public ::testing::Test {
 protected:
  StartScreenTest() {
    static std::atomic<int> next{0};
    database = std::filesystem::temp_directory_path() /
               ("pelorin-start-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + ".db");
    std::filesystem::remove(database);
  }
  ~StartScreenTest() override {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(database.string() + suffix, ignored);
  }
  std::filesystem::path database;
};

TEST_F(StartScreenTest, TheScreenWaitsForPlayWhichLoadsTheLevelPlayedLast) {
  StartRun run(database);
  Stores::Of(run.world.engine).GetSaveFile().SaveInt("LastSceneNumber", 2);
  run.world.RunFor(3.0);
  EXPECT_EQ(run.world.ActiveScene().GetName(), "Start");
  EXPECT_FALSE(run.world.engine.Find<LastLevelSceneLoader>()->IsLoadAsked());
  run.Tap("Play");
  run.world.RunFor(0.2);
  EXPECT_EQ(run.world.ActiveScene().GetName(), "Level_2");
  EXPECT_FALSE(run.world.log.Contains(LogLevel::Error, ""));
}

TEST_F(StartScreenTest, ALevelButtonForEachLevelWonLaidOutInCentredRows) {
  const struct {
    const char* won;
    std::vector<int> buttons;
  } cases[] = {
      {"", {}},
      {"1", {1}},
      {"3,1,2", {1, 2, 3}},
      // A level the build does not have (saved by another version of the game) gets no button.
      {"1,2,3,4,5,9", {1, 2, 3, 4, 5}},
      {"8,7,6,5,4,3,2,1", {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.won);
    StartRun run(database, c.won, 8);
    std::vector<int> numbers;
    std::vector<Rect> rects;
    for (LoadLevelOnClick* button : run.LevelButtons()) {
      numbers.push_back(button->levelNumber);
      rects.push_back(button->GetEntity().GetComponent<RectTransform>()->GetScreenRect());
      EXPECT_EQ(ComponentQueries::ChildrenGet<Text>(button->GetEntity())->GetText(),
                std::to_string(button->levelNumber));
    }
    EXPECT_EQ(numbers, c.buttons);
    EXPECT_EQ(run.Find("LevelsCaption").IsActiveSelf(), !c.buttons.empty()) << "the heading only over buttons";
    // Rows of four, each centred on the screen, the next row below the last; no two buttons overlap.
    for (std::size_t row = 0; row * 4 < rects.size(); ++row) {
      const std::size_t first = row * 4, last = std::min(rects.size(), first + 4) - 1;
      EXPECT_NEAR(rects[first].min.x + rects[last].max.x, kWidth, 1.0f) << "row " << row;
      if (row > 0) {
        EXPECT_GT(rects[first - 4].min.y, rects[first].max.y) << "row " << row;
      }
    }
    for (std::size_t i = 1; i < rects.size(); ++i) {
      if (i % 4 != 0) {
        EXPECT_GT(rects[i].min.x, rects[i - 1].max.x) << i;
      }
    }
    std::error_code ignored;
    std::filesystem::remove(database, ignored);
  }
}

TEST_F(StartScreenTest, ALevelButtonLoadsItsLevel) {
  StartRun run(database, "1,2,3");
  Stores::Of(run.world.engine).GetSaveFile().SaveInt("LastSceneNumber", 1);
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
    EXPECT_EQ(run.Prefs().GetInt(SoundController::kSoundEnabledKey, -1), 0);

    run.Tap("Vibration");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION OFF");
    EXPECT_EQ(run.Prefs().GetInt(VibrationController::kVibrationsEnabledKey, -1), 0);
    EXPECT_TRUE(run.recorder->Calls().empty()) << "switching vibrations off buzzes nothing";
    run.world.engine.Quit();
  }
  {
    StartRun run(database);
    EXPECT_EQ(run.Label("Sound/Caption"), "SOUND OFF");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION OFF");
    EXPECT_TRUE(run.mixer->IsMuted()) << "the stored choice is applied at the start";

    run.Tap("Vibration");
    EXPECT_EQ(run.Label("Vibration/Caption"), "VIBRATION ON");
    EXPECT_EQ(run.recorder->Calls().size(), 1u) << "switching vibrations on buzzes once";
    run.Tap("Sound");
    EXPECT_FALSE(run.mixer->IsMuted());
    EXPECT_EQ(run.Prefs().GetInt(SoundController::kSoundEnabledKey, -1), 1);
    run.world.engine.Quit();
  }
}

}  // namespace
}  // namespace pelorin::testing

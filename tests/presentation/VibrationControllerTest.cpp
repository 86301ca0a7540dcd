/*
 * Runs the vibration switch against recorded haptics and a preferences file on disk. Each GameRun
 * builds a world with a recording backend and opens the fixture's database. The controller created
 * in it is then asked through its static functions whether vibration is on, and the recorder tells
 * whether a play request reached the haptics. A restart is a second GameRun on the same path, so
 * the stored choice is the only thing that passes from one run to the next.
 */
#include "presentation/VibrationController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/store/Stores.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Call = RecordingHapticsBackend::Call;

/// One run of the game: a world whose haptics record what they are asked for and whose preferences live
/// in `database` (a file, so a later run reads what this one stored).
struct GameRun {
  // The raw pointer is taken before the move, because afterwards the engine holds the backend and
  // `owned` is null. It is good only while `world` lives.
  explicit GameRun(const std::filesystem::path& database, bool supported = true) {
    auto owned = std::make_unique<RecordingHapticsBackend>(supported);
    recorder = owned.get();
    world.engine.AddModule<Haptics>(std::move(owned));
    Stores::Of(world.engine).OpenFile(database);
  }
  VibrationController& Controller() { return world.Create("Vibrations").AddComponent<VibrationController>(); }
  Preferences& Prefs() { return Stores::Of(world.engine).GetPreferences(); }

  TestWorld world;
  RecordingHapticsBackend* recorder = nullptr;
};

class VibrationControllerTest : public ::testing::Test {
 protected:
  VibrationControllerTest() {
    // The process id keeps parallel test processes apart and the counter keeps tests within one
    // process apart: the first fixture of process 812 gets "pelorin-vibrations-812-0.db".
    static std::atomic<int> next{0};
    database = std::filesystem::temp_directory_path() /
               ("pelorin-vibrations-" + std::to_string(::getpid()) + "-" + std::to_string(next++) + ".db");
    // A file left by an earlier process with the same id would bring a stored choice into what
    // should be a first start.
    std::filesystem::remove(database);
  }
  ~VibrationControllerTest() override {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, which matters in a
    // destructor. The test body's GameRun objects are already gone by now.
    std::filesystem::remove(database, ignored);
  }
  std::filesystem::path database;
};

TEST_F(VibrationControllerTest, FirstStartVibratesAndOneToggleStaysOffAfterARestart) {
  {
    // The inner block ends this run before the second one opens the same file.
    GameRun first(database);
    VibrationController& controller = first.Controller();
    EXPECT_EQ(VibrationController::instance(), &controller);
    EXPECT_TRUE(VibrationController::supportsVibrations());
    EXPECT_TRUE(VibrationController::vibrationsEnabled());
    controller.playVibration(HapticType::Success);
    EXPECT_EQ(first.recorder->Calls(), (std::vector<Call>{{Call::Play, HapticType::Success, 0, 0}}));

    VibrationController::toggleVibrations();
    EXPECT_FALSE(VibrationController::vibrationsEnabled());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(first.Prefs().GetInt(VibrationController::kVibrationsEnabledKey, -1), 0);
    first.recorder->Clear();
    controller.playVibration(HapticType::HeavyImpact);
    EXPECT_TRUE(first.recorder->Calls().empty()) << "switched off: no haptic call";
  }
  GameRun second(database);
  VibrationController& controller = second.Controller();
  EXPECT_FALSE(VibrationController::vibrationsEnabled()) << "the choice survives the restart";
  controller.playVibration(HapticType::Selection);
  EXPECT_TRUE(second.recorder->Calls().empty());
  VibrationController::toggleVibrations();
  EXPECT_EQ(second.Prefs().GetInt(VibrationController::kVibrationsEnabledKey, -1), 1);
  controller.playVibration(HapticType::Selection);
  EXPECT_EQ(second.recorder->Calls().size(), 1u);
}

// `enabled` and `vibrates` are separate because the switch can be on where the device has no
// haptics. An empty `stored` means the key was never written, which differs from 0: on a supported
// device the first gives on, the second off.
struct SwitchCase {
  bool supported;
  std::optional<int> stored;
  bool enabled;
  bool vibrates;
  friend void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << (c.supported ? "supported" : "unsupported") << ", stored "
        << (c.stored ? std::to_string(*c.stored) : std::string("nothing"));
  }
};

class VibrationSwitchTest : public VibrationControllerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(VibrationSwitchTest, TheStoredChoiceAndTheDeviceDecide) {
  GameRun run(database, GetParam().supported);
  // Written before the controller exists, so it meets the value as if an earlier run had left it.
  if (GetParam().stored) run.Prefs().SetInt(VibrationController::kVibrationsEnabledKey, *GetParam().stored);
  VibrationController& controller = run.Controller();
  EXPECT_EQ(VibrationController::supportsVibrations(), GetParam().supported);
  EXPECT_EQ(VibrationController::vibrationsEnabled(), GetParam().enabled);
  controller.playVibration(HapticType::MediumImpact);
  EXPECT_EQ(run.recorder->Calls().size(), GetParam().vibrates ? 1u : 0u);
}

// A stored 7 reads as off, so a nonzero value isn't enough to switch vibration on.
INSTANTIATE_TEST_SUITE_P(Table, VibrationSwitchTest,
                         ::testing::Values(SwitchCase{true, std::nullopt, true, true},
                                           SwitchCase{false, std::nullopt, false, false},
                                           SwitchCase{true, 0, false, false}, SwitchCase{true, 1, true, true},
                                           // Switched on, but a device without haptics never vibrates.
                                           SwitchCase{false, 1, true, false}, SwitchCase{true, 7, false, false}));

// Here there is no haptics module at all, unlike the unsupported backend in the table, and the
// static queries must still answer.
TEST(VibrationControllerWithoutHapticsTest, AnEngineWithoutHapticsSupportsNone) {
  TestWorld world;
  world.Create("Vibrations").AddComponent<VibrationController>();
  EXPECT_FALSE(VibrationController::supportsVibrations());
  EXPECT_FALSE(VibrationController::vibrationsEnabled());
}

}  // namespace
}  // namespace pelorin::testing

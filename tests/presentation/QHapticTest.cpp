/*
 * Checks that each haptic level sends the duration and amplitude of its own settings to the
 * haptics backend. The settings are a shared asset read on demand, so the fixture writes its own
 * file, drops the cached copy and lets the first haptic call load the new one. A recording backend
 * keeps the vibrations for comparison.
 */
#include "presentation/QHaptic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/HapticSettings.h"
#include "core/SingletonData.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "presentation/VibrationController.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Call = RecordingHapticsBackend::Call;

/// Haptic settings whose six values all differ, so a level reading another level's pair shows.
class QHapticTest : public ::testing::Test {
 protected:
  QHapticTest() {
    resources.Write("settings/HapticSettings.json",
                    R"({"lightAmplitude": 11, "lightDuration": 12, "mediumAmplitude": 21, "mediumDuration": 22,
                        "heavyAmplitude": 31, "heavyDuration": 32})");
    // A copy loaded by an earlier test would hide the file just written.
    SingletonData<HapticSettings>::Forget();
    auto owned = std::make_unique<RecordingHapticsBackend>();
    // Kept before ownership passes to the Haptics module, because `owned` is null after the move.
    recorder = owned.get();
    world.engine.AddModule<Haptics>(std::move(owned));
  }
  // Drops these values so that later tests do not read them.
  ~QHapticTest() override { SingletonData<HapticSettings>::Forget(); }

  ScratchResources resources;
  TestWorld world;
  RecordingHapticsBackend* recorder = nullptr;
};

TEST_F(QHapticTest, EachLevelVibratesWithItsOwnPairOfTheSettings) {
  QHaptic::HapticLight();
  QHaptic::HapticMedium();
  QHaptic::HapticHard();
  QHaptic::Haptic(90, 200);
  // A recorded call holds the duration before the amplitude, the reverse of the settings file:
  // light is 12, 11. Haptic takes its arguments in the recorded order.
  EXPECT_EQ(recorder->Calls(), (std::vector<Call>{{Call::Vibrate, HapticType::None, 12, 11},
                                                  {Call::Vibrate, HapticType::None, 22, 21},
                                                  {Call::Vibrate, HapticType::None, 32, 31},
                                                  {Call::Vibrate, HapticType::None, 90, 200}}));
}

TEST_F(QHapticTest, TheLevelsDoNotAskTheVibrationSwitch) {
  world.Create("Vibrations").AddComponent<VibrationController>();
  if (VibrationController::vibrationsEnabled()) VibrationController::toggleVibrations();
  QHaptic::HapticMedium();
  // The level vibrates although the switch is off, so a caller that must respect the switch has to
  // ask it first.
  EXPECT_EQ(recorder->Calls().size(), 1u);
}

TEST_F(QHapticTest, WithoutSettingsNothingVibratesAndTheMissingAssetIsReported) {
  // Works because nothing has read the settings since the constructor dropped them; once loaded,
  // they would no longer depend on the file.
  std::filesystem::remove(resources.Root() / "settings/HapticSettings.json");
  QHaptic::HapticLight();
  QHaptic::HapticHard();
  EXPECT_TRUE(recorder->Calls().empty());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "The settings asset HapticSettings is missing"));
}

}  // namespace
}  // namespace pelorin::testing

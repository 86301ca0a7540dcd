#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/PlayCheck.h"
#include "app/SettingsCheck.h"
#include "engine/assets/ContentCheck.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
using namespace pelorin::app;

/// A small build that passes `pelorin check`: a start scene that loads the last level, one level, and the
/// settings assets with values that play. A test breaks one file and reads the report.
class CheckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    files.Write("build.json", R"({"scenes": ["Start", "Level_1"]})");
    files.Write("scenes/Start.json", R"({"entities": [
      {"name": "Boot", "components": [{"type": "Qorra.Gameplay.LastLevelSceneLoader"}]}]})");
    files.Write("scenes/Level_1.json", R"({"entities": [
      {"name": "Machine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
      {"name": "Level", "components": [{"type": "Qorra.Gameplay.Level", "fields": {"_sceneNumber": 1}}]}]})");
    files.Write("settings/CoreSettings.json", R"({
      "loopRangeLevel": [1, 1],
      "flyingUISettings": {"startScale": 1, "endScale": 0.5, "animationsDuration": 0.8},
      "winReward": {"_chunks": [{"rewardIncrease": 10, "fromLevelNumber": 1}], "_startOffset": 0}})");
    files.Write("settings/HapticSettings.json", R"({"lightAmplitude": 80, "lightDuration": 20, "mediumAmplitude": 160,
      "mediumDuration": 40, "heavyAmplitude": 255, "heavyDuration": 70})");
    files.Write("settings/GameplaySettings.json", "{}");
    files.Write("settings/UISettings.json", "{}");
    files.Write("settings/TweenSettings.json", "{}");
    // Every build brings the SDK's root manager, which the start-up step clones.
    files.Write("templates/Vantoro/VantoroManager.json", R"({"entity": {"name": "VantoroManager"}})");
  }

  /// `pelorin check` on the scratch folder: its exit status, and what it printed in `report`.
  int Check() {
    std::ostringstream out;
    const int status = RunContentCheck(out, {SettingsCheck::Run, PlayCheck::Run});
    report = out.str();
    return status;
  }

  /// The path of a scratch file as the report names it.
  std::string PathOf(const std::string& relative) const { return (files.Root() / relative).string(); }

  pelorin::testing::ScratchResources files;
  std::string report;
};

}  // namespace pelorin::testing

/*
 * Runs the settings check on a fixture of content files and looks at two results: the value
 * Check() returns and the text it leaves in report. The untouched fixture has to pass. The failing
 * cases then overwrite one settings file at a time and expect a non-zero result and a report line
 * made of the file's path, a line number, a field path and a message. Two more tests cover a loop
 * range that does not matter because levels do not loop, and settings files that are absent.
 */
#include "app/SettingsCheck.h"

#include <gtest/gtest.h>

#include "CheckFixture.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace pelorin::app {
namespace {

using SettingsCheckTest = pelorin::testing::CheckFixture;

// The baseline for the tests below: since the fixture passes as it stands, a failure there comes
// from what the test itself changed.
TEST_F(SettingsCheckTest, TheFixturePasses) {
  EXPECT_EQ(Check(), 0) << report;
  EXPECT_NE(report.find("no problems"), std::string::npos) << report;
}

// Each case breaks one settings file of the fixture; the check fails and names that file, the field's
// place in it and what is wrong.
TEST_F(SettingsCheckTest, ReportsSettingsThatDoNotFitTheBuildOrDoNotPlay) {
  // A text is written to its file exactly as it stands, line breaks included, and expected opens
  // with a line number counted from 1 in that text. Reflowing a raw string can therefore break a
  // case: with winReward moved up to the first line, ":2: /winReward" would no longer be found.
  struct Case {
    const char* what;
    const char* file;
    const char* text;
    const char* expected;  ///< "<file>:<expected>"
  };
  // The reward cases follow the running sum of the chunks. Increases of 5 from level 1 and -10
  // from level 2 give 5, then 5 - 10 = -5, so level 2 is named although a later chunk rises again.
  // With 50 from level 1 and -1 from level 3 the sum goes 50, 100, 99, 98: still positive, yet
  // reported because the last chunk has no end. The core cases about other fields keep
  // loopRangeLevel at [1, 1], which fits the single level in the fixture's build.json.
  const Case cases[] = {
      {"a loop range past the last level", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 3], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_startOffset": 5}})",
       ":1: /loopRangeLevel: levels 1 to 3 are replayed after the last one, and build.json has levels 1 to 1"},
      {"a loop range below level 1 (its ends truncate toward zero)", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [0.9, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_startOffset": 5}})",
       ":1: /loopRangeLevel: levels 0 to 1 are replayed"},
      {"a level the prefix names that the build does not list", "settings/CoreSettings.json",
       R"({"levelScenePrefix": "Stage_", "loopRangeLevel": [1, 1],
           "flyingUISettings": {"startScale": 1, "animationsDuration": 1}, "winReward": {"_startOffset": 5}})",
       ":1: /levelScenePrefix: level 1 is the scene 'Stage_1', which build.json does not list"},
      {"no reward at all", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_chunks": [], "_startOffset": 0}})",
       ":2: /winReward: a win with 1 level passed pays 0"},
      {"a reward that falls to nothing before the last chunk", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_chunks": [{"rewardIncrease": 5, "fromLevelNumber": 1}, {"rewardIncrease": -10, "fromLevelNumber": 2},
                                     {"rewardIncrease": 1, "fromLevelNumber": 5}], "_startOffset": 0}})",
       ":2: /winReward: a win with 2 levels passed pays -5"},
      {"a reward that falls for ever after the last chunk", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_chunks": [{"rewardIncrease": 50, "fromLevelNumber": 1},
                                     {"rewardIncrease": -1, "fromLevelNumber": 3}], "_startOffset": 0}})",
       ":3: /winReward/_chunks/1/rewardIncrease: every level from 3 on takes 1 off the reward"},
      {"a chunk that never counts", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 1},
           "winReward": {"_chunks": [{"rewardIncrease": 20, "fromLevelNumber": 5},
                                     {"rewardIncrease": 10, "fromLevelNumber": 1}], "_startOffset": 0}})",
       ":2: /winReward/_chunks/0: never counts: chunk 1 after it starts at level 1"},
      {"coins that take no time", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 1, "animationsDuration": 0},
           "winReward": {"_startOffset": 5}})",
       ":1: /flyingUISettings/animationsDuration: expected the coins' flight time, above 0 seconds, got 0"},
      {"coins of no size", "settings/CoreSettings.json",
       R"({"loopRangeLevel": [1, 1], "flyingUISettings": {"startScale": 0, "endScale": 0, "animationsDuration": 1},
           "winReward": {"_startOffset": 5}})",
       ":1: /flyingUISettings/startScale: coins grow from scale 0 to scale 0: they are never seen"},
      {"a silent vibration strength", "settings/HapticSettings.json",
       R"({"lightAmplitude": 0, "lightDuration": 20, "mediumAmplitude": 160, "mediumDuration": 40,
           "heavyAmplitude": 255, "heavyDuration": 70})",
       ":1: /lightAmplitude: expected a vibration strength from 1 to 255, got 0"},
      {"a strength past the platform's scale", "settings/HapticSettings.json",
       R"({"lightAmplitude": 80, "lightDuration": 20, "mediumAmplitude": 160, "mediumDuration": 40,
           "heavyAmplitude": 300, "heavyDuration": 70})",
       ":2: /heavyAmplitude: expected a vibration strength from 1 to 255, got 300"},
      {"a vibration of no time", "settings/HapticSettings.json",
       R"({"lightAmplitude": 80, "lightDuration": 20, "mediumAmplitude": 160, "mediumDuration": 0,
           "heavyAmplitude": 255, "heavyDuration": 70})",
       ":1: /mediumDuration: expected a vibration time above 0 milliseconds, got 0"},
      {"a template the gameplay settings name that does not exist", "settings/GameplaySettings.json",
       R"({"net": "Net"})", ":1: /net: no Pelorin.TemplateAsset asset 'Net' in templates/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Google Test calls SetUp once for a test, not once for a turn of this loop, so it is called
    // again for each case. The write has to follow it, to land on top of what SetUp lays down.
    SetUp();
    files.Write(c.file, c.text);
    EXPECT_EQ(Check(), 1) << report;
    // A substring search, so expected may stop early, as "levels 0 to 1 are replayed" does, and
    // other problems in the same report do not fail the case.
    EXPECT_NE(report.find(PathOf(c.file) + c.expected), std::string::npos) << report;
  }
}

// The range [1, 3] is the one that fails in the first case above, where the build has levels 1 to
// 1. Here scenesLooped is false and the same range passes.
TEST_F(SettingsCheckTest, LoopRangeCountsOnlyWhenLevelsLoop) {
  files.Write("settings/CoreSettings.json", R"({"scenesLooped": false, "loopRangeLevel": [1, 3],
    "flyingUISettings": {"startScale": 1, "animationsDuration": 1}, "winReward": {"_startOffset": 5}})");
  EXPECT_EQ(Check(), 0) << report;
}

TEST_F(SettingsCheckTest, EveryOnePerClassSettingsAssetIsThere) {
  std::filesystem::remove(files.Root() / "settings/HapticSettings.json");
  std::filesystem::remove(files.Root() / "settings/UISettings.json");
  // Two files are gone and the result is still 1: it tells that the check failed, not how many
  // problems there are. That is why both paths are looked up in the report.
  EXPECT_EQ(Check(), 1);
  EXPECT_NE(report.find(PathOf("settings/HapticSettings.json") +
                        ": missing: the game loads its HapticSettings from this file"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(PathOf("settings/UISettings.json") + ": missing"), std::string::npos) << report;
}

}  // namespace
}  // namespace pelorin::app

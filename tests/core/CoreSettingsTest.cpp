/*
 * Checks the game's settings objects: the arithmetic of the win reward, the values read from the
 * shipped files, and what the game gets when a file is missing or can't be used. Instance keeps
 * its first result, a failure included, until Forget drops it. A test that depends on a fresh read
 * therefore calls Forget first, and the broken-file test calls it again after each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreSettings.h"
#include "core/CoreSettingsAccess.h"
#include "core/GameplaySettings.h"
#include "core/SettingsFacade.h"
#include "core/UISettings.h"
#include "engine/store/Stores.h"
#include "support/ScratchResources.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;
using Chunk = CoreSettings::WinReward::RewardChunk;

CoreSettings::WinReward Reward(float offset, std::vector<Chunk> chunks) {
  CoreSettings::WinReward r;
  r._startOffset = offset;
  r._chunks = std::move(chunks);
  return r;
}

TEST(CoreSettingsTest, RewardTableArrayOrderDecides) {
  struct Case {
    const char* name;
    CoreSettings::WinReward reward;
    int level;
    float expected;
  };
  // A chunk is an amount and the level it starts from; for each level up to the given one, the
  // last chunk in the array that has started pays. Ascending at level 6 gives 50 + 4 * 10 + 2 * 20
  // = 130. In descending order the chunk from level 1 comes last and pays all six levels: 50 + 6 *
  // 10 = 110.
  const Case cases[] = {
      {"ascending, level 3", Reward(50, {{10, 1}, {20, 5}}), 3, 80},
      {"ascending, level 6", Reward(50, {{10, 1}, {20, 5}}), 6, 130},
      {"ascending, level 0", Reward(50, {{10, 1}, {20, 5}}), 0, 50},
      {"descending, level 6", Reward(50, {{20, 5}, {10, 1}}), 6, 110},
      {"starting at 3, level 4", Reward(0, {{5, 3}}), 4, 10},
      {"no chunks", Reward(7, {}), 9, 7},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.reward.GetRewardForCurrentLevel(c.level), c.expected) << c.name;
}

TEST(CoreSettingsTest, DefaultLevelIsThePassedLevels) {
  TestWorld world;
  const auto reward = Reward(50, {{10, 1}});
  EXPECT_FLOAT_EQ(reward.GetRewardForCurrentLevel(), 50.0f);  // a fresh installation
  Stores::Of(world.engine).GetSaveFile().SaveInt("PassedLevels", 2);
  // 50 + 2 * 10 = 70: the count is looked up at the call, so the same reward object follows the
  // store.
  EXPECT_FLOAT_EQ(reward.GetRewardForCurrentLevel(), 70.0f);
}

// The shipped files are read, not a new asset's values: the haptic times differ, and so does the loop
// range over the later levels.
TEST(CoreSettingsTest, ShippedAssetsLoadOnceWithTheirValues) {
  TestWorld world;
  CoreSettings* core = SettingsFacade::coreData();
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->levelScenePrefix, "Level_");
  EXPECT_FLOAT_EQ(core->loadNextSceneDelayForClaimButton, 0.5f);
  EXPECT_EQ(core->loopRangeLevel, Vector2(7, 12));
  EXPECT_EQ(CoreSettings::Instance(), core);  // loaded once
  GameplaySettings* game = SettingsFacade::gameData();
  ASSERT_NE(game, nullptr);
  EXPECT_FLOAT_EQ(game->startCableVelocity, 1.0f);
  ASSERT_NE(UISettings::Instance(), nullptr);
  EXPECT_FLOAT_EQ(UISettings::Instance()->winWindowOpenDelay, 1.0f);
  ASSERT_NE(SettingsFacade::hapticData(), nullptr);
  EXPECT_EQ(SettingsFacade::hapticData()->heavyDuration, 70);
}

class Unshipped : public SingletonData<Unshipped> {
 public:
  static void Reflect(TypeBuilder<Unshipped>&) {}
};

TEST(CoreSettingsTest, AMissingAssetIsNone) {
  TestWorld world;
  Unshipped::Forget();
  EXPECT_EQ(Unshipped::Instance(), nullptr);
  EXPECT_EQ(Unshipped::Instance(), nullptr);
  // The failed lookup is remembered as well: two reads leave one log line.
  EXPECT_EQ(world.log.Lines().size(), 1u);
}

// A settings file that can't be used is reported once, with the file and the field, however often the
// game asks for it; the game then runs on a new asset's values.
TEST(CoreSettingsTest, AMissingOrBrokenAssetIsReportedOnceThenTheDefaultsHold) {
  struct Case {
    const char* name;
    const char* file;  ///< the contents of settings/CoreSettings.json, none for no file
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {"missing", nullptr, {"CoreSettings.json", "missing"}},
      {"a type error", R"({"levelScenePrefix": 5})", {"CoreSettings.json", "/levelScenePrefix"}},
      {"not JSON", "{\"levelScenePrefix\": ", {"CoreSettings.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: the scratch resources are in place before Forget, so the next read looks
    // there and not at a result kept from the shipped file.
    pelorin::testing::ScratchResources resources;
    if (c.file) resources.Write("settings/CoreSettings.json", c.file);
    CoreSettings::Forget();
    {
      TestWorld world;
      for (int read = 0; read < 5; ++read) {
        EXPECT_EQ(CoreSettings::Instance(), nullptr);
        EXPECT_EQ(CoreSettingsAccess::Get().levelScenePrefix, "Level_");
        EXPECT_TRUE(CoreSettingsAccess::Get().scenesLooped);
      }
      // front() below needs a line to exist, so a wrong count ends the test here.
      ASSERT_EQ(world.log.Lines().size(), 1u);
      const LogLine& line = world.log.Lines().front();
      EXPECT_EQ(line.level, LogLevel::Error);
      for (const std::string& part : c.named) EXPECT_NE(line.text.find(part), std::string::npos) << line.text;
    }
    // Without this the remembered failure would reach later tests in the same process, which need
    // the shipped values.
    CoreSettings::Forget();
  }
}

}  // namespace
}  // namespace pelorin::testing

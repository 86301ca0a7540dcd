#include <gtest/gtest.h>

#include "core/DataContainer.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/RunningState.h"
#include "core/TrackableValue.h"
#include "core/WinState.h"
#include "engine/store/Stores.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class ProgressTest : public ::testing::Test {
 protected:
  TestWorld world;
  SaveFile& Save() { return Stores::Of(world.engine).GetSaveFile(); }
  Preferences& Prefs() { return Stores::Of(world.engine).GetPreferences(); }
  GameProgressionDatabase& MakeDatabase() { return world.Create("db").AddComponent<GameProgressionDatabase>(); }
};

TEST(TrackableValueTest, FirstReadAsksFirstGetAndAWriteIsNoRead) {
  int asked = 0;
  TrackableValue<int> v(3, [&] {
    ++asked;
    return 40;
  });
  std::vector<int> heard;
  v.Changed.Add([&](int x) { heard.push_back(x); });
  v.Value(5);                // a write first...
  EXPECT_EQ(v.Value(), 40);  // ...and the first read still replaces it
  EXPECT_EQ(v.Value(), 40);
  EXPECT_EQ(asked, 1);
  v.Value(40);  // equal: nothing
  v.Value(41);
  EXPECT_EQ(heard, (std::vector<int>{5, 41}));
}

TEST_F(ProgressTest, FreshInstallation) {
  auto& db = MakeDatabase();
  EXPECT_EQ(db.PassedLevels.Value(), 0);
  EXPECT_EQ(db.LastSceneNumber.Value(), 1);
  EXPECT_EQ(db.Money.Value(), 0.0f);
  EXPECT_FALSE(db.PassedLevels.IsEmpty());  // no entry yet: "empty" reads false by design
}

TEST_F(ProgressTest, WinningCountsInTheStoreAndRaisesChanged) {
  auto& machineEntity = world.Create("machine");
  auto& machine = machineEntity.AddComponent<GameStateMachine>();
  auto& db = MakeDatabase();
  std::vector<int> heard;
  db.PassedLevels.Changed.Add([&](int v) { heard.push_back(v); });
  world.Frame();
  machine.Push<RunningState>();
  machine.Push<WinState>();
  EXPECT_EQ(Save().LoadInt("PassedLevels"), 1);
  EXPECT_EQ(Save().LoadInt("CompletedLevelsPerSession"), 1);
  EXPECT_EQ(heard, (std::vector<int>{1}));
  EXPECT_TRUE(db.PassedLevels.IsEmpty());
}

TEST_F(ProgressTest, WritingZeroOverAStoredSevenSavesSilently) {
  Save().SaveInt("PassedLevels", 7);
  auto& db = MakeDatabase();
  int heard = 0;
  db.PassedLevels.Changed.Add([&](int) { ++heard; });
  EXPECT_EQ(db.PassedLevels.Value(), 7);
  db.PassedLevels.Value(0);
  EXPECT_EQ(heard, 0);  // the base value is still the default 0
  EXPECT_EQ(Save().LoadInt("PassedLevels"), 0);
}

TEST_F(ProgressTest, MoneyIsSavedRoundedTiesToEven) {
  struct Case {
    float money;
    int stored;
  };
  for (const Case c : {Case{10.5f, 10}, Case{11.5f, 12}, Case{3.4f, 3}, Case{-2.5f, -2}}) {
    auto& db = MakeDatabase();
    db.Money.Value(db.Money.Value() + c.money);
    EXPECT_EQ(Prefs().GetInt("Money"), c.stored) << c.money;
    world.engine.DestroyNow(db.GetEntity());
    Prefs().SetInt("Money", 0);
  }
}

TEST_F(ProgressTest, MoneyIsReadFromThePreferencesAndSavedOnQuit) {
  Prefs().SetInt("Money", 25);
  auto& db = MakeDatabase();
  EXPECT_EQ(db.Money.Value(), 25.0f);
  db.Money.Value(30.0f);
  GameProgressionDatabase::Clear();  // resets the store, not the memory
  EXPECT_EQ(Prefs().GetInt("Money", -1), 0);
  db.Money.Value(db.Money.Value() + 1.0f);
  EXPECT_EQ(Prefs().GetInt("Money"), 31);
  Prefs().SetInt("Money", 0);
  world.engine.Quit();
  EXPECT_EQ(Prefs().GetInt("Money"), 31);
}

TEST_F(ProgressTest, DisabledDatabaseNoLongerSavesMoney) {
  auto& db = MakeDatabase();
  db.GetEntity().SetActive(false);
  db.Money.Value(99.0f);
  EXPECT_FALSE(Prefs().HasKey("Money"));
}

TEST_F(ProgressTest, ClearAndResetWriteTheStore) {
  auto& db = MakeDatabase();
  db.PassedLevels.Value(4);
  db.LastSceneNumber.Value(6);
  db.CompletedLevelsPerSession.Value(3);
  GameProgressionDatabase::ResetLevelsPerSession();
  EXPECT_EQ(Save().LoadInt("CompletedLevelsPerSession"), 0);
  GameProgressionDatabase::Clear();
  EXPECT_EQ(db.PassedLevels.Value(), 0);
  EXPECT_EQ(db.LastSceneNumber.Value(), 1);
  EXPECT_EQ(Save().LoadInt("ReloadsCount", -1), 0);
}

TEST_F(ProgressTest, SceneWithoutALevelLeavesTheLastSceneNumber) {
  Save().SaveInt("LastSceneNumber", 5);
  MakeDatabase();
  world.Frames(2);
  EXPECT_EQ(Save().LoadInt("LastSceneNumber"), 5);
}

TEST_F(ProgressTest, ContainerWithoutAutoLoadKeepsItsFirstRead) {
  Save().SaveInt("k", 2);
  DataContainer<std::int32_t> c("k", 9, false, false);
  EXPECT_EQ(c.Value(), 2);
  Save().SaveInt("k", 3);
  EXPECT_EQ(c.Value(), 2);
  c.Value(8);  // no auto-save
  EXPECT_EQ(Save().LoadInt("k"), 3);
  c.Save();
  EXPECT_EQ(Save().LoadInt("k"), 8);
  c.Clear();
  EXPECT_FALSE(Save().KeyExists("k"));
  EXPECT_EQ(c.Value(), 8);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Drives the player's stored progress: counters in the save file, money in the preferences and the
 * record of levels won. Wins are made by pushing RunningState and then WinState on a state
 * machine, with the database created beforehand so that it hears them. The value in memory and the
 * one in the store can differ, and much of what is pinned down here is when a read goes to the
 * store and when a write reaches it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <random>
#include <utility>

#include "core/DataContainer.h"
#include "core/GameProgressionDatabase.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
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
  // Asked once, on the first read. Its 40 replaces the written 5 without raising Changed, so the
  // listener hears 5 and 41 but not 40.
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
  // IsEmpty turns true once the win has written an entry, the opposite of a fresh installation.
  EXPECT_TRUE(db.PassedLevels.IsEmpty());
}

TEST_F(ProgressTest, AWinsCountersReachTheFileTogether) {
  const auto file =
      std::filesystem::temp_directory_path() / ("pelorin-win-" + std::to_string(std::random_device{}()) + ".db");
  Stores::Of(world.engine).OpenFile(file);
  // Reads through a second, read-only connection, which sees committed data alone: a key whose
  // first write is still in an open transaction comes back as 0.
  auto committed = [&file](const char* key) {
    sqlite3* other = nullptr;
    int value = 0;
    sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(other, "SELECT value FROM save_file WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(other);
    return value;
  };
  auto& machine = world.Create("machine").AddComponent<GameStateMachine>();
  auto& db = MakeDatabase();
  // Between the two counters: what is in the file here is what a kill at this moment would leave.
  std::pair<int, int> midway{-1, -1};
  // The pair starts at -1, -1, so a handler that did not run can't pass for the expected 0, 0.
  db.PassedLevels.Changed.Add([&](int) {
    midway = {committed("CompletedLevelsPerSession"), committed("PassedLevels")};
  });
  world.Frame();
  machine.Push<RunningState>();
  machine.Push<WinState>();
  EXPECT_EQ(midway, std::make_pair(0, 0));
  EXPECT_EQ(committed("CompletedLevelsPerSession"), 1);
  EXPECT_EQ(committed("PassedLevels"), 1);
  // The store lets go of the file before it and SQLite's write-ahead side files are removed.
  Stores::Of(world.engine).OpenInMemory();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

TEST_F(ProgressTest, EachLevelWonIsRecordedOnceInOrderAndClearForgetsThem) {
  // Each win in a scene of its own, as in the game: the level, its machine and its database.
  for (int n = 1; n <= 3; ++n)
    world.engine.Scenes().Register("Level_" + std::to_string(n), [n](Scene& s) {
      s.CreateEntity("Machine").AddComponent<GameStateMachine>();
      s.CreateEntity("Level").AddComponent<Level>()._sceneNumber = n;
      s.CreateEntity("Database").AddComponent<GameProgressionDatabase>();
    });
  auto winLevel = [this](int number) {
    ASSERT_TRUE(world.engine.Scenes().LoadNow("Level_" + std::to_string(number)));
    world.Frame();
    auto* machine = world.engine.Find<GameStateMachine>();
    machine->Push<RunningState>();
    machine->Push<WinState>();
  };
  // Winning 3 before 1 shows that the record is sorted by number and not by time. The second win
  // of 3 raises PassedLevels to 3 and leaves the record at two levels.
  winLevel(3);
  EXPECT_EQ(Save().LoadString(GameProgressionDatabase::kWonLevelsKey), "3");
  winLevel(1);
  winLevel(3);  // a replay counts as a win but not as another level
  EXPECT_EQ(Save().LoadString(GameProgressionDatabase::kWonLevelsKey), "1,3");
  EXPECT_EQ(Save().LoadInt("PassedLevels"), 3);
  EXPECT_EQ(GameProgressionDatabase::WonLevels(), (std::vector<std::int32_t>{1, 3}));
  GameProgressionDatabase::Clear();
  EXPECT_TRUE(GameProgressionDatabase::WonLevels().empty());
}

TEST_F(ProgressTest, WonLevelsReadsOnlyTheLevelNumbersOfADamagedRecord) {
  const struct {
    const char* stored;
    std::vector<std::int32_t> levels;
  } cases[] = {
      {"", {}}, {"5,2,5", {2, 5}}, {"2,x,,-1,0,7 ,3", {2, 3}}, {"99999999999,4", {4}}, {",,,", {}},
  };
  // Entries come back sorted and without repeats. A piece counts if the whole of it is a positive
  // number that fits 32 bits: "7 " fails on its trailing space, and 99999999999 is above
  // 2147483647 and is dropped rather than wrapped.
  for (const auto& c : cases) {
    Save().SaveString(GameProgressionDatabase::kWonLevelsKey, c.stored);
    EXPECT_EQ(GameProgressionDatabase::WonLevels(), c.levels) << c.stored;
  }
}

TEST_F(ProgressTest, WritingZeroOverAStoredSevenSavesSilently) {
  Save().SaveInt("PassedLevels", 7);
  auto& db = MakeDatabase();
  int heard = 0;
  db.PassedLevels.Changed.Add([&](int) { ++heard; });
  // The read returns the stored 7 but leaves the base value alone. Writing 0 is then no change to
  // announce, yet it still goes to the store.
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
    // The database goes first and Money is set to 0 after it, so the next case's database starts
    // from 0 and its sum is that case's amount.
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
  // The whole total held in memory is written, 30 + 1 = 31, not 1 added to the 0 that Clear left
  // in the preferences.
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
  // These containers read the store again, so they show the cleared values although 4 and 6 were
  // written through them.
  EXPECT_EQ(db.PassedLevels.Value(), 0);
  EXPECT_EQ(db.LastSceneNumber.Value(), 1);
  // The fallback of -1 tells a stored 0 from a missing key.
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
  // Clear removes the stored entry; the value held by the container stays 8.
  EXPECT_EQ(c.Value(), 8);
}

}  // namespace
}  // namespace pelorin::testing

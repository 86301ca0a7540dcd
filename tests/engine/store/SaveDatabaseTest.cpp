/*
 * Runs the stores against SQLite files in a folder made for each test, and in memory where no file
 * is needed. A typical test seeds a healthy file, breaks or blocks it, saves through Stores and
 * then reads back in two ways: through the same Stores for what the game sees, and through a
 * separate connection for what is committed. Seeding has to come before the fault, and the fault
 * has to be lifted before waiting writes can be expected in the file. Error lines are read from
 * the log of the fixture's world, which the table-driven tests clear for each case.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "RefusingVfs.h"
#include "engine/store/Stores.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;
namespace fs = std::filesystem;

/// A fresh folder of its own under the system's temporary folder, removed afterwards.
class StoreTest : public ::testing::Test {
 protected:
  // The random number keeps test processes running at the same time out of each other's folders.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pelorin-store-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
  }
  // Runs after the test body has ended, so Stores local to the test have closed their files by
  // then.
  void TearDown() override { fs::remove_all(dir); }
  fs::path File() const { return dir / "progress.db"; }
  // Counts names, not databases: a moved file's -wal and -shm companions share its prefix and
  // would be counted too.
  int FilesStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  /// A healthy save file: five levels won, 120 money, closed cleanly.
  void SeedProgress() const {
    // A local object, so the database is closed on return and the caller may overwrite or lock the
    // file.
    Stores stores;
    stores.OpenFile(File());
    stores.GetSaveFile().SaveInt("PassedLevels", 5);
    stores.GetPreferences().SetInt("Money", 120);
  }
  // Counts the lines instead of just finding one, so that a test can demand that a failure is
  // reported exactly once.
  int ErrorsContaining(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : world.log.Lines())
      if (line.level == LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  /// What another program (or this one after a kill) finds committed in the file; -1 when nothing.
  int Committed(const std::string& key) const {
    // A connection of its own sees neither an open transaction nor values that Stores still holds
    // back. The -1 stays when the file can't be opened, the table doesn't exist or the key has no
    // row.
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* s = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM save_file WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
      }
      // Finalizing a null statement does nothing, so this is also right after a failed prepare.
      sqlite3_finalize(s);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return value;
  }

  TestWorld world;  // its log captures the stores' lines
  fs::path dir;
};

/// Keeps an old-journal database read-locked by another connection while it lives.
struct ReadLock {
  // The order matters: the journal mode can't change inside a transaction, and a plain BEGIN takes
  // no lock until the first read. Stepping the SELECT takes the shared lock, which the open
  // transaction then holds. In DELETE mode that lock keeps a writer from committing, whereas in
  // WAL mode readers and a writer can work side by side.
  explicit ReadLock(const fs::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM save_file", -1, &reading, nullptr);
    sqlite3_step(reading);
  }
  ~ReadLock() {
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(reading);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  sqlite3* db = nullptr;
  sqlite3_stmt* reading = nullptr;
};

struct OpenCase {
  const char* name;
  /// Breaks or blocks the seeded file; what it returns keeps the condition up while it lives.
  std::function<std::shared_ptr<void>(const fs::path& file)> arrange;
  // True when the file is expected to be renamed and a new one started; false when it must stay in
  // place, read-only, with its values still readable.
  bool movedAside;
};

TEST_F(StoreTest, OnlyABrokenFileIsMovedAsideAndAnUnwritableOneKeepsAndShowsItsProgress) {
  const std::vector<OpenCase> cases = {
      {"not a database",
       [](const fs::path& file) {
         // Truncating drops the whole database, leaving 5014 bytes without an SQLite header. The
         // damage is in the file itself, so there is nothing to keep alive and the returned
         // pointer is null.
         std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a database" << std::string(5000, 'z');
         return std::shared_ptr<void>();
       },
       true},
      {"malformed pages",
       [](const fs::path& file) {
         // Opening for both reading and writing doesn't truncate, so the first page with the
         // SQLite header stays valid and only the table's content is ruined.
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 + 8);  // inside the first table's page, past its header
         f << std::string(2048, '\xff');
         return std::shared_ptr<void>();
       },
       true},
      {"a full disk refusing the -shm file",
       [](const fs::path&) {
         // The refusal lasts as long as this object. The test owns it through the returned pointer
         // and ends it with condition.reset().
         auto vfs = std::make_shared<RefusingVfs>();
         vfs->shmError = SQLITE_IOERR_SHMOPEN;
         return std::shared_ptr<void>(vfs);
       },
       false},
      {"a read lock in the old journal mode",
       [](const fs::path& file) { return std::shared_ptr<void>(std::make_shared<ReadLock>(file)); }, false},
      {"a read-only data folder",
       [](const fs::path&) {
         auto vfs = std::make_shared<RefusingVfs>();
         vfs->readOnlyFolder = true;
         return std::shared_ptr<void>(vfs);
       },
       false},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder and an empty log; otherwise a moved file or an error
    // line of the previous case would count for this one. Seeding comes before arrange, so the
    // fault can't hit the seeding itself.
    fs::remove_all(dir);
    fs::create_directories(dir);
    world.log.Clear();
    SeedProgress();
    auto condition = c.arrange(File());
    {
      Stores stores;
      stores.OpenFile(File());
      EXPECT_FALSE(stores.Database().InMemory());
      // Asks for more than zero because the side files may be moved along with the database.
      EXPECT_EQ(FilesStartingWith("progress.db.corrupt-") > 0, c.movedAside);
      if (c.movedAside) {
        EXPECT_TRUE(world.log.Contains(LogLevel::Error, "could not be read"));
        // The seeded 5 is gone from view: the database that replaces the broken one starts empty.
        EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 0);
        EXPECT_FALSE(stores.Database().ReadOnly());
        // The checks that follow, including those of committed values after the block, hold only
        // for a file that stayed in place.
        continue;
      }
      EXPECT_TRUE(world.log.Contains(LogLevel::Error, "can't be written"));
      EXPECT_TRUE(stores.Database().ReadOnly());
      EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 5);
      EXPECT_EQ(stores.GetPreferences().GetInt("Money"), 120);
      // Play goes on: a win is kept, said once, and written once the file takes writes again.
      stores.GetSaveFile().SaveInt("PassedLevels", 6);
      stores.GetPreferences().SetInt("Money", 130);
      EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 6);
      EXPECT_FALSE(stores.Database().AllSaved());
      // Two saves were refused, 6 and 130, yet only one line may appear.
      EXPECT_EQ(ErrorsContaining("Progress could not be saved"), 1);
      condition.reset();
      // This save has to carry the waiting ones with it: the file must hold PassedLevels 6 as well
      // as the new 2.
      stores.GetSaveFile().SaveInt("LastSceneNumber", 2);
      EXPECT_TRUE(stores.Database().AllSaved());
      EXPECT_FALSE(stores.Database().ReadOnly());
    }
    EXPECT_EQ(Committed("PassedLevels"), 6);
    EXPECT_EQ(Committed("LastSceneNumber"), 2);
  }
}

// Here the refusal is lifted by a call, not by destroying an object, because the database stays
// open while the refusal comes and goes.
struct RefusedWriteCase {
  const char* name;
  /// Makes the open database refuse writes; what it returns lifts the refusal.
  std::function<std::function<void()>(Stores&, RefusingVfs&)> refuse;
};

TEST_F(StoreTest, RefusedWritesAreKeptReportedOnceAndWrittenAtTheNextSavePoint) {
  const std::vector<RefusedWriteCase> cases = {
      {"a full disk",
       [](Stores&, RefusingVfs& vfs) {
         vfs.writeError = SQLITE_FULL;
         return std::function<void()>([&vfs] { vfs.writeError = 0; });
       }},
      {"the file at its size limit",
       [](Stores& stores, RefusingVfs&) {
         // SQLite doesn't lower this limit below the file's present size, so 1 means that the file
         // can't grow. Writes that fit into existing pages would still succeed, which is why the
         // test saves a big string first.
         sqlite3_exec(stores.Database().Handle(), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
         return std::function<void()>([&stores] {
           sqlite3_exec(stores.Database().Handle(), "PRAGMA max_page_count = 1000000", nullptr, nullptr, nullptr);
         });
       }},
  };
  for (const RefusedWriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    world.log.Clear();
    SeedProgress();
    // Declared before the Stores and so destroyed after it: the database is closed while this
    // object still exists.
    RefusingVfs vfs;  // refuses nothing until told
    Stores stores;
    stores.OpenFile(File());
    std::function<void()> lift = c.refuse(stores, vfs);
    const std::string big(20000, 'x');  // more than the free room of a page
    stores.GetSaveFile().SaveString("name", big);
    // Under the size limit this small value might fit by itself, but it has to wait along with the
    // big string saved before it. That is why the file is expected to show 5 still, while the game
    // reads 7, the later of the two saves.
    stores.GetSaveFile().SaveInt("PassedLevels", 6);
    stores.GetSaveFile().SaveInt("PassedLevels", 7);
    EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 7);
    EXPECT_EQ(stores.GetSaveFile().LoadString("name"), big);
    EXPECT_EQ(Committed("PassedLevels"), 5);
    EXPECT_FALSE(stores.Database().AllSaved());
    EXPECT_EQ(ErrorsContaining("Progress could not be saved"), 1);
    // An explicit retry fails as well and says so by its result, without adding a second error
    // line.
    EXPECT_FALSE(stores.Database().Flush());
    EXPECT_EQ(ErrorsContaining("Progress could not be saved"), 1);
    lift();
    // One flush has to write everything that waited, the big string included.
    EXPECT_TRUE(stores.Database().Flush());
    EXPECT_TRUE(stores.Database().AllSaved());
    EXPECT_TRUE(world.log.Contains(LogLevel::Info, "Progress is saved again"));
    EXPECT_EQ(Committed("PassedLevels"), 7);
  }
}

// Transactions nest by scope. The end of the inner one commits nothing; both values reach the file
// when the outer one ends.
TEST_F(StoreTest, WritesOfATransactionReachTheFileTogether) {
  Stores stores;
  stores.OpenFile(File());
  SaveDatabase& db = stores.Database();
  {
    const SaveDatabase::Transaction outer(db);
    stores.GetSaveFile().SaveInt("CompletedLevelsPerSession", 1);
    {
      const SaveDatabase::Transaction inner(db);
      stores.GetSaveFile().SaveInt("PassedLevels", 1);
    }
    EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 1);  // the game sees its own writes at once
    // Checked after the inner scope has closed: -1 shows that neither write is visible to another
    // connection yet.
    EXPECT_EQ(Committed("CompletedLevelsPerSession"), -1);
    EXPECT_EQ(Committed("PassedLevels"), -1);
  }
  EXPECT_EQ(Committed("CompletedLevelsPerSession"), 1);
  EXPECT_EQ(Committed("PassedLevels"), 1);
}

// Two Stores in one process stand in for two programs, so the claim on the folder has to belong to
// the Stores object and not to the process.
TEST_F(StoreTest, ASecondProgramOnTheDataFolderIsRefused) {
  Stores first;
  first.SetDataDirectory(dir);
  ASSERT_TRUE(first.OpenUserDatabase());
  first.GetSaveFile().SaveInt("PassedLevels", 3);
  {
    Stores second;
    second.SetDataDirectory(dir);
    EXPECT_FALSE(second.OpenUserDatabase());
    // The refused Stores works in memory, so what it saves can't mix with the first one's file.
    EXPECT_TRUE(second.Database().InMemory());
    EXPECT_NE(second.Refusal().find("Another Pelorin is already running with the data folder " + dir.string()),
              std::string::npos);
    EXPECT_TRUE(world.Logged(LogLevel::Error, second.Refusal()));
  }
  // Opening again in the same program keeps its own claim.
  EXPECT_TRUE(first.OpenUserDatabase());
  EXPECT_EQ(first.GetSaveFile().LoadInt("PassedLevels"), 3);
  // A third attempt, made after the refused Stores was destroyed and the first one reopened:
  // neither event may release the first one's claim.
  Stores later;
  later.SetDataDirectory(dir);
  EXPECT_FALSE(later.OpenUserDatabase());
}

// The claim ends with the Stores that holds it, so leaving the inner scope is enough to free the
// folder.
TEST_F(StoreTest, TheFolderIsFreeOnceItsProgramHasEnded) {
  {
    Stores first;
    first.SetDataDirectory(dir);
    ASSERT_TRUE(first.OpenUserDatabase());
  }
  Stores next;
  next.SetDataDirectory(dir);
  EXPECT_TRUE(next.OpenUserDatabase());
  EXPECT_TRUE(next.Refusal().empty());
}

TEST_F(StoreTest, ValuesSurviveAReopenOfTheDatabase) {
  {
    Stores stores;
    stores.OpenFile(File());
    SaveFile& save = stores.GetSaveFile();
    save.SaveInt("PassedLevels", 7);
    save.SaveFloat("volume", 0.25f);
    save.SaveString("name", "Ada");
    save.SaveBool("tutorial", true);
    save.SaveInt("overwritten", 1);
    // The smallest int, written this way because 2147483648 doesn't fit an int and so can't simply
    // be negated. It also has to replace the 1 saved under the same key.
    save.SaveInt("overwritten", -2147483647 - 1);
    stores.GetPreferences().SetInt("Money", 120);
    stores.GetPreferences().SetFloat("sensitivity", 1.5f);
    stores.GetPreferences().SetString("lang", "de");
  }
  // A new object, opened after the first was destroyed, so the values can come only from the file.
  Stores stores;
  stores.OpenFile(File());
  SaveFile& save = stores.GetSaveFile();
  EXPECT_EQ(save.LoadInt("PassedLevels"), 7);
  EXPECT_FLOAT_EQ(save.LoadFloat("volume"), 0.25f);
  EXPECT_EQ(save.LoadString("name"), "Ada");
  EXPECT_TRUE(save.LoadBool("tutorial"));
  EXPECT_EQ(save.LoadInt("overwritten"), -2147483647 - 1);
  EXPECT_EQ(stores.GetPreferences().GetInt("Money"), 120);
  EXPECT_FLOAT_EQ(stores.GetPreferences().GetFloat("sensitivity"), 1.5f);
  EXPECT_EQ(stores.GetPreferences().GetString("lang"), "de");
  // The two stores are separate: the same key in one is not in the other.
  EXPECT_FALSE(save.KeyExists("Money"));
  EXPECT_FALSE(stores.GetPreferences().HasKey("PassedLevels"));
}

// No file is opened here, so this runs on the in-memory database.
TEST_F(StoreTest, MissingKeysGiveTheDefaultAndDeleteRemoves) {
  Stores stores;
  SaveFile& save = stores.GetSaveFile();
  EXPECT_EQ(save.LoadInt("LastSceneNumber", 1), 1);
  EXPECT_EQ(save.LoadString("nothing", "fallback"), "fallback");
  EXPECT_FALSE(save.KeyExists("LastSceneNumber"));
  save.SaveInt("LastSceneNumber", 4);
  EXPECT_TRUE(save.KeyExists("LastSceneNumber"));
  save.DeleteKey("LastSceneNumber");
  EXPECT_FALSE(save.KeyExists("LastSceneNumber"));
  // Back to the default 1 and not the deleted 4.
  EXPECT_EQ(save.LoadInt("LastSceneNumber", 1), 1);
}

TEST_F(StoreTest, AValueOfAnotherKindIsAClearErrorNotACrash) {
  Stores stores;
  stores.GetSaveFile().SaveString("PassedLevels", "seven");
  // A value of the wrong kind counts as missing: the caller's default 3 comes back and an error
  // line names the key.
  EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels", 3), 3);
  EXPECT_TRUE(world.Logged(LogLevel::Error,
                           "The save file holds a string under \"PassedLevels\", not an integer; the default is used"));
  stores.GetPreferences().SetFloat("Money", 2.5f);
  EXPECT_EQ(stores.GetPreferences().GetInt("Money", 0), 0);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "hold a float under \"Money\", not an integer"));
  // Keys and values are data, never SQL.
  const std::string odd = "x'); DROP TABLE save_file; --";
  stores.GetSaveFile().SaveString(odd, odd);
  EXPECT_EQ(stores.GetSaveFile().LoadString(odd), odd);
  // Still found after the odd key was saved and loaded, which it wouldn't be if that text had run
  // as SQL and dropped the table.
  EXPECT_TRUE(stores.GetSaveFile().KeyExists("PassedLevels"));
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideIntactAndPlayGoesOn) {
  const std::string garbage = "this is not a database, it is a ruined save file\n" + std::string(5000, '\x5a');
  {
    std::ofstream out(File(), std::ios::binary);
    // The inner scope closes the stream, so the bytes are in the file before the stores open it.
    out << garbage;
  }
  Stores stores;
  stores.OpenFile(File());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, File().string()));
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "moved to"));
  EXPECT_FALSE(stores.Database().InMemory());
  ASSERT_EQ(FilesStartingWith("progress.db.corrupt-"), 1);
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Skips the side files: only the database file itself has to match the garbage byte for byte.
    if (name.rfind("progress.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      std::ifstream in(entry.path(), std::ios::binary);
      // The extra parentheses around the first iterator keep this from being parsed as a function
      // declaration.
      const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, garbage);  // the broken file is kept as it was
    }
  }
  stores.GetSaveFile().SaveInt("PassedLevels", 2);
  // Opened while the first Stores is still open, so the 2 must already be committed. Unlike
  // OpenUserDatabase, OpenFile is expected to work on a file already in use.
  Stores reopened;
  reopened.OpenFile(File());
  EXPECT_EQ(reopened.GetSaveFile().LoadInt("PassedLevels"), 2);
}

TEST_F(StoreTest, AnUnusableFolderFallsBackToMemoryWithAnErrorLine) {
  // A plain file where a folder is needed makes the path unusable whatever the user's permissions,
  // so the test also works for an administrator.
  const fs::path blocker = dir / "not-a-folder";
  std::ofstream(blocker) << "a file where the folder should be";
  Stores stores;
  stores.OpenFile(blocker / "progress.db");
  EXPECT_TRUE(stores.Database().InMemory());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "kept in memory only"));
  stores.GetSaveFile().SaveInt("PassedLevels", 1);
  EXPECT_EQ(stores.GetSaveFile().LoadInt("PassedLevels"), 1);
}

TEST_F(StoreTest, DataFolderComesFromTheOptionThenTheEnvironment) {
  const char* saved = std::getenv("PELORIN_DATA_DIR");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string savedValue = saved ? saved : "";
  setenv("PELORIN_DATA_DIR", (dir / "from-env").c_str(), 1);
  Stores stores;
  EXPECT_EQ(stores.DataDirectory(), dir / "from-env");
  // The variable is still set here, so this shows that the option wins over it.
  stores.SetDataDirectory(dir / "from-option");
  EXPECT_EQ(stores.DataDirectory(), dir / "from-option");
  stores.OpenUserDatabase();
  stores.GetSaveFile().SaveInt("k", 1);
  EXPECT_TRUE(fs::exists(dir / "from-option" / Stores::kFileName));
  unsetenv("PELORIN_DATA_DIR");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  Stores plain;
  if (xdg && *xdg) {
    EXPECT_EQ(plain.DataDirectory(), fs::path(xdg) / "pelorin");
  }
  // Puts the variable back for later tests. If it wasn't set at the start, the unsetenv above has
  // already restored that state.
  if (saved) setenv("PELORIN_DATA_DIR", savedValue.c_str(), 1);
}

TEST_F(StoreTest, EngineStoresStartInMemory) {
  Stores& stores = Stores::Of(world.engine);
  EXPECT_TRUE(stores.Database().InMemory());
  // Compares addresses: the current stores must be the engine's own object, not an equal one.
  EXPECT_EQ(&Stores::Current(), &stores);
}

}  // namespace
}  // namespace pelorin::testing

namespace pelorin::testing {
namespace {

// Listing a table shows what reads would: the file's values with the writes still waiting over them (a
// write refused by the file, an open transaction), in key order, each table on its own.
TEST_F(StoreTest, AllListsATablesValuesWithTheWaitingWritesOverThem) {
  SeedProgress();
  Stores stores;
  stores.OpenFile(File());
  SaveDatabase& db = stores.Database();
  // Written before the transaction starts, so it is already in the file. Deleting it below then
  // shows that a waiting delete hides a row the file still has.
  db.Put(SaveDatabase::Table::SaveFile, "ReloadsCount", std::int32_t{3});
  using Values = std::vector<std::pair<std::string, StoredValue>>;
  {
    const SaveDatabase::Transaction waiting(db);
    db.Put(SaveDatabase::Table::SaveFile, "PassedLevels", std::int32_t{6});
    db.Put(SaveDatabase::Table::SaveFile, "Name", std::string("z"));
    db.Delete(SaveDatabase::Table::SaveFile, "ReloadsCount");
    // The file holds PassedLevels 5 and ReloadsCount 3 at this point. The waiting writes turn 5
    // into 6, add Name and hide ReloadsCount, and Name sorts before PassedLevels.
    EXPECT_EQ(db.All(SaveDatabase::Table::SaveFile),
              (Values{{"Name", std::string("z")}, {"PassedLevels", std::int32_t{6}}}));
    EXPECT_EQ(db.All(SaveDatabase::Table::Preferences), (Values{{"Money", std::int32_t{120}}}));
  }
  // Written now: the file lists the same.
  Stores reopened;
  // The transaction's scope has ended, so a second connection has to find the merged values in the
  // file itself.
  reopened.OpenFile(File());
  EXPECT_EQ(reopened.Database().All(SaveDatabase::Table::SaveFile),
            (Values{{"Name", std::string("z")}, {"PassedLevels", std::int32_t{6}}}));
}

}  // namespace
}  // namespace pelorin::testing

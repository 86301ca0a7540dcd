#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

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
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pelorin-store-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path File() const { return dir / "progress.db"; }
  int FilesStartingWith(const std::string& prefix) const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
  }

  TestWorld world;  // its log captures the stores' lines
  fs::path dir;
};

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
    save.SaveInt("overwritten", -2147483647 - 1);
    stores.GetPreferences().SetInt("Money", 120);
    stores.GetPreferences().SetFloat("sensitivity", 1.5f);
    stores.GetPreferences().SetString("lang", "de");
  }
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
  EXPECT_EQ(save.LoadInt("LastSceneNumber", 1), 1);
}

TEST_F(StoreTest, AValueOfAnotherKindIsAClearErrorNotACrash) {
  Stores stores;
  stores.GetSaveFile().SaveString("PassedLevels", "seven");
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
  EXPECT_TRUE(stores.GetSaveFile().KeyExists("PassedLevels"));
}

TEST_F(StoreTest, ACorruptFileIsMovedAsideIntactAndPlayGoesOn) {
  const std::string garbage = "this is not a database, it is a ruined save file\n" + std::string(5000, '\x5a');
  {
    std::ofstream out(File(), std::ios::binary);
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
    if (name.rfind("progress.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(kept, garbage);  // the broken file is kept as it was
    }
  }
  stores.GetSaveFile().SaveInt("PassedLevels", 2);
  Stores reopened;
  reopened.OpenFile(File());
  EXPECT_EQ(reopened.GetSaveFile().LoadInt("PassedLevels"), 2);
}

TEST_F(StoreTest, AnUnusableFolderFallsBackToMemoryWithAnErrorLine) {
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
  const std::string savedValue = saved ? saved : "";
  setenv("PELORIN_DATA_DIR", (dir / "from-env").c_str(), 1);
  Stores stores;
  EXPECT_EQ(stores.DataDirectory(), dir / "from-env");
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
  if (saved) setenv("PELORIN_DATA_DIR", savedValue.c_str(), 1);
}

TEST_F(StoreTest, EngineStoresStartInMemory) {
  Stores& stores = Stores::Of(world.engine);
  EXPECT_TRUE(stores.Database().InMemory());
  EXPECT_EQ(&Stores::Current(), &stores);
}

}  // namespace
}  // namespace pelorin::testing

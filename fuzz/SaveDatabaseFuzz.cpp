// The save database: a file found in the data folder opened, read and written as a run does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/StoredValue.h"

using namespace pelorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing::FuzzResources& resources = testing::FuzzResources::Instance();
  const std::filesystem::path folder = resources.Root() / "saves";
  // The last run's file and whatever it moved aside or left beside it go, so each input starts alone.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  const auto file = resources.Write("saves/save.db", data, size);
  testing::ExpectReadOrFailure([&] {
    engine::SaveDatabase database;
    database.OpenFile(file);
    using Table = engine::SaveDatabase::Table;
    for (const Table table : {Table::SaveFile, Table::Preferences}) {
      for (const std::string key : {"LevelNumber", "Money", "Sound", ""}) {
        database.Has(table, key);
        database.Get(table, key);
      }
    }
    {
      engine::SaveDatabase::Transaction transaction(database);
      database.Put(Table::SaveFile, "LevelNumber", engine::StoredValue(std::int32_t{3}));
      database.Put(Table::Preferences, "Sound", engine::StoredValue(std::string("on")));
      database.Delete(Table::SaveFile, "Money");
    }
    database.Get(Table::SaveFile, "LevelNumber");
  });
  return 0;
}

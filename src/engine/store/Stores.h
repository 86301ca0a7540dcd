#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/EngineModule.h"
#include "engine/store/Preferences.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/SaveFile.h"

namespace pelorin::engine {

class Engine;

/// The engine's save file and preferences store, both in one database.
///
/// A new Stores keeps everything in memory (what tests want); the program calls OpenUserDatabase() at
/// start-up to use the file in the user's data folder. That folder is, first found: the one given to
/// SetDataDirectory (the command-line option), $PELORIN_DATA_DIR, $XDG_DATA_HOME/pelorin,
/// ~/.local/share/pelorin.
class Stores final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Stores; }
  static constexpr const char* kFileName = "progress.db";

  Stores() : _saveFile(_database), _preferences(_database) {}

  /// The engine's stores, added (in memory) on first use.
  static Stores& Of(Engine& engine);
  /// The stores of the running engine.
  static Stores& Current();

  SaveFile& GetSaveFile() { return _saveFile; }
  Preferences& GetPreferences() { return _preferences; }
  SaveDatabase& Database() { return _database; }

  /// Overrides the data folder (takes effect at the next OpenUserDatabase).
  void SetDataDirectory(std::filesystem::path directory) { _directoryOverride = std::move(directory); }
  /// The data folder in force (see the class comment).
  std::filesystem::path DataDirectory() const;
  /// Opens <data folder>/progress.db, made if missing.
  void OpenUserDatabase();
  /// Opens a database file at an explicit path.
  void OpenFile(const std::filesystem::path& path) { _database.OpenFile(path); }
  void OpenInMemory() { _database.OpenInMemory(); }

  void OnStage(FrameStage, Engine&) override {}

 private:
  SaveDatabase _database;
  SaveFile _saveFile;
  Preferences _preferences;
  std::optional<std::filesystem::path> _directoryOverride;
};

}  // namespace pelorin::engine

#pragma once
#include <filesystem>
#include <optional>
#include <string>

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
///
/// One program at a time keeps its progress in a data folder: each writes the values it holds in
/// memory (the money among them), so a second one would overwrite the first one's wins and rewards.
/// OpenUserDatabase claims the folder for as long as the Stores live and refuses a folder that another
/// running program has claimed; the claim ends with the program, however it ends.
class Stores final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Stores; }
  static constexpr const char* kFileName = "progress.db";

  Stores() : _saveFile(_database), _preferences(_database) {}
  ~Stores() override;
  Stores(const Stores&) = delete;
  Stores& operator=(const Stores&) = delete;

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
  /// Opens <data folder>/progress.db, made if missing. False, with the stores left in memory and the
  /// reason in Refusal() and the log, when another running program uses that folder.
  bool OpenUserDatabase();
  /// Why the last OpenUserDatabase refused the folder; empty when it did not.
  const std::string& Refusal() const { return _refusal; }
  /// Opens a database file at an explicit path.
  void OpenFile(const std::filesystem::path& path) { _database.OpenFile(path); }
  void OpenInMemory() { _database.OpenInMemory(); }

  void OnStage(FrameStage, Engine&) override {}

 private:
  SaveDatabase _database;
  SaveFile _saveFile;
  Preferences _preferences;
  std::optional<std::filesystem::path> _directoryOverride;
  /// The claimed folder's lock file, held open (and locked) while the stores use the folder.
  int _folderLock = -1;
  std::filesystem::path _claimedFolder;
  std::string _refusal;
};

}  // namespace pelorin::engine

#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelorin::engine {

/// The one SQLite database behind the save file and the preferences: a table of typed values by key
/// for each. WAL journal; every write is its own transaction, committed before the call returns, so a
/// crash of the program loses nothing written.
///
/// A database that cannot be read (corrupt, not a database, unreadable) is reported in the log with
/// its path, moved aside intact next to it ("<name>.corrupt-<time>") and replaced by a fresh one; play
/// goes on. Where not even a fresh file can be made, the values live in memory and the log says so.
class SaveDatabase {
 public:
  enum class Table { SaveFile = 0, Preferences = 1 };

  /// Starts in memory, empty.
  SaveDatabase();
  ~SaveDatabase();
  SaveDatabase(const SaveDatabase&) = delete;
  SaveDatabase& operator=(const SaveDatabase&) = delete;

  /// Switches to the database file at `path` (created with its folders when missing).
  void OpenFile(const std::filesystem::path& path);
  /// Switches to a new, empty database in memory.
  void OpenInMemory();
  /// The file in use; empty when in memory.
  const std::filesystem::path& Path() const { return _path; }
  bool InMemory() const { return _path.empty(); }
  /// The open connection, for tables of other modules kept in the same file (prepare statements per use:
  /// a broken file is replaced, connection and all).
  sqlite3* Handle() const { return _db; }

  void Put(Table table, const std::string& key, const StoredValue& value);
  std::optional<StoredValue> Get(Table table, const std::string& key);
  bool Has(Table table, const std::string& key);
  void Delete(Table table, const std::string& key);

 private:
  enum Statement { kPut, kGet, kHas, kDelete, kStatementCount };
  bool Connect(const std::string& location, std::string& problem);
  void Close();
  /// Moves the broken file aside, says so, and starts a fresh one in its place.
  void Recover(const std::string& problem);
  sqlite3_stmt* Prepared(Table table, Statement which);
  /// Handles an error code of a statement; true when the database was replaced because it is broken.
  bool Check(int rc, const char* what);

  sqlite3* _db = nullptr;
  std::filesystem::path _path;
  std::array<std::array<sqlite3_stmt*, kStatementCount>, 2> _statements{};
};

}  // namespace pelorin::engine

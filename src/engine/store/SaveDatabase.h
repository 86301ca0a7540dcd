#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelorin::engine {

/// The one SQLite database behind the save file and the preferences: a table of typed values by key
/// for each. WAL journal; every write outside a Transaction is committed before the call returns, so a
/// crash of the program loses nothing written. The writes inside a Transaction are committed together
/// when the outermost one ends: a crash leaves all of them or none.
///
/// Only a file that SQLite finds is not a database or is malformed is moved aside intact next to it
/// ("<name>.corrupt-<time>") and replaced by a fresh one. A healthy file that cannot be written (a full
/// disk, a read-only folder, a lock held by another program) is kept and opened read-only where it can
/// be read, so its progress still shows. Where nothing can be read or made, the values live in memory.
///
/// A write the file refuses is kept in memory (reads see it) and written again at the next save point
/// (the next write, or Flush); each cause is reported once in the log, and AllSaved() tells the
/// program whether anything is still unsaved when it ends.
class SaveDatabase {
 public:
  enum class Table { SaveFile = 0, Preferences = 1 };

  /// Groups the writes of one game event: they reach the file in one transaction when the outermost
  /// Transaction ends.
  class Transaction {
   public:
    explicit Transaction(SaveDatabase& database) : _database(database) { ++_database._openTransactions; }
    ~Transaction() {
      if (--_database._openTransactions == 0) _database.Flush();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    SaveDatabase& _database;
  };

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
  /// Whether the file in use could only be opened for reading; writes wait in memory meanwhile.
  bool ReadOnly() const { return _readOnly; }
  /// Writes what is waiting; true when nothing is left unwritten.
  bool Flush();
  /// False while writes wait unwritten, or when a file was asked for and the values live in memory.
  bool AllSaved() const { return _pending.empty() && !_fellBackToMemory; }
  /// The open connection, for tables of other modules kept in the same file (prepare statements per use:
  /// a broken file is replaced, connection and all).
  sqlite3* Handle() const { return _db; }

  void Put(Table table, const std::string& key, const StoredValue& value);
  std::optional<StoredValue> Get(Table table, const std::string& key);
  bool Has(Table table, const std::string& key);
  void Delete(Table table, const std::string& key);
  /// Every value of a table (the writes still waiting included), in key order.
  std::vector<std::pair<std::string, StoredValue>> All(Table table);

 private:
  enum Statement { kPut, kGet, kHas, kDelete, kAll, kStatementCount };
  enum class Access { ReadWrite, ReadOnly, Immutable };
  using Key = std::pair<Table, std::string>;
  /// A new connection to `location`, checked and set up; null with the error code and text otherwise.
  static sqlite3* Connect(const std::string& location, Access access, int& rc, std::string& problem);
  /// Makes `db` the connection in use, closing the one before.
  void Adopt(sqlite3* db);
  void Close();
  /// Opens the kept file read-only when it can be read at all; false otherwise.
  bool OpenReadOnly(const std::string& problem);
  /// Moves the broken file aside, says so, and starts a fresh one in its place.
  void Recover(const std::string& problem);
  void FallBackToMemory();
  sqlite3_stmt* Prepared(Table table, Statement which);
  /// The value of a row whose type and value stand in columns `column` and `column` + 1; none for an
  /// unknown kind (reported under `key`).
  std::optional<StoredValue> ReadValue(sqlite3_stmt* s, int column, const std::string& key);
  /// Handles an error code of a read; true when the database was replaced because it is broken.
  bool Check(int rc, const char* what);
  /// Writes every waiting value in one transaction; the SQLite result code.
  int WritePending(std::string& problem);
  void ReportRefusal(int rc, const std::string& problem);
  /// Queues a write (a value, or none for a deletion) and writes it unless a Transaction is open.
  void Queue(Table table, const std::string& key, std::optional<StoredValue> value);

  sqlite3* _db = nullptr;
  std::filesystem::path _path;
  std::array<std::array<sqlite3_stmt*, kStatementCount>, 2> _statements{};
  bool _readOnly = false;
  bool _fellBackToMemory = false;
  int _openTransactions = 0;
  /// Writes not yet in the file, newest per key; none is a deletion.
  std::map<Key, std::optional<StoredValue>> _pending;
  /// The primary result codes already reported since the last successful write.
  std::set<int> _reportedCauses;
};

}  // namespace pelorin::engine

/*
 * Keeps typed values by key in two SQLite tables and decides what happens when the database can't
 * be read or written. Put and Delete go through Queue into _pending; Flush hands that map to
 * WritePending, which sends it as one transaction, and empties it after the commit. Get, Has and
 * All look at _pending as well as the tables, so a refused write still shows. Connections come
 * from Connect and are taken over by Adopt; a result that IsBroken recognises leads to Recover for
 * a file, while other write errors leave the entries queued for a later Flush.
 */
#include "engine/store/SaveDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace pelorin::engine {

namespace {

// Indexed by the numeric value of Table, so the order must match that enum, and the names must
// match the tables created in Connect.
constexpr const char* kTableNames[] = {"save_file", "preferences"};
// A lock another program holds for a moment is waited out; a longer one must not stall the game.
constexpr int kBusyTimeoutMs = 200;

/// Only what SQLite itself finds wrong in the file's contents; an I/O error, a lock or a read-only file
/// says nothing about the progress in it.
bool IsBroken(int rc) {
  // Connect turns on extended result codes, which keep the primary code in the low byte:
  // SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The stamp is local time to the second. If that name is taken, "-2", "-3" and so on are tried, so
// an earlier file set aside is not overwritten by the rename in Recover.
std::filesystem::path AsidePath(const std::filesystem::path& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  std::filesystem::path aside = path;
  aside += std::string(".corrupt-") + stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    aside = path;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  return aside;
}

/// "file:" URI of a path, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    // A '?' in a folder name would otherwise start the query part and cut the path short. It is
    // 0x3F, so it becomes "%3F"; '%' itself is escaped too, or an existing "%41" in a name would
    // be read as "A".
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri;
}

}  // namespace

SaveDatabase::SaveDatabase() { OpenInMemory(); }

SaveDatabase::~SaveDatabase() { Close(); }

// Statements are finalized first because sqlite3_close refuses a connection that still has some.
// Clearing the slots makes Prepared compile them anew for the next connection; any statement
// pointer taken earlier is dead after this.
void SaveDatabase::Close() {
  for (auto& table : _statements)
    for (auto*& s : table) {
      sqlite3_finalize(s);
      s = nullptr;
    }
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

// Takes ownership of the connection. It may be null when Connect failed, in which case Prepared
// returns null and lookups find nothing beyond _pending.
void SaveDatabase::Adopt(sqlite3* db) {
  Close();
  _db = db;
}

sqlite3* SaveDatabase::Connect(const std::string& location, Access access, int& rc, std::string& problem) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  std::string name = location;
  if (access == Access::ReadOnly) flags = SQLITE_OPEN_READONLY;
  if (access == Access::Immutable) {
    // Reads the main file as it stands, without the journal files a read-only folder cannot hold.
    flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    name = FileUri(location) + "?immutable=1";
  }
  rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  // A failed open usually still yields a handle, which carries the message and has to be closed.
  // It is null when SQLite could not allocate one, hence the text from the code alone; closing
  // null does nothing.
  if (rc != SQLITE_OK) {
    problem = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // NORMAL is durable against a crash of the program in WAL mode (every commit is in the log file the
  // moment the call returns); only a power cut can lose the last commits, and never corrupts the file.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS save_file (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";
  char* error = nullptr;
  // The setup writes to the file, so the two read-only modes skip it and go straight to the check.
  rc = access == Access::ReadWrite ? sqlite3_exec(db, setup, nullptr, nullptr, &error) : SQLITE_OK;
  if (rc == SQLITE_OK) {
    // The header can be fine while the pages are not; a quick check reads every page once.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    const int step = rc == SQLITE_OK ? sqlite3_step(check) : rc;
    if (rc == SQLITE_OK && step == SQLITE_ROW) {
      const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      // A sound database answers with a single row "ok"; otherwise the rows describe problems, and
      // the first one serves as the message. Setting SQLITE_CORRUPT turns that answer into a code
      // IsBroken recognises, so the callers treat it like an error from SQLite itself.
      if (!verdict || std::string(verdict) != "ok") {
        problem = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        rc = SQLITE_CORRUPT;
      }
    } else {
      rc = sqlite3_extended_errcode(db);
      problem = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
  } else {
    problem = error ? error : sqlite3_errstr(rc);
  }
  sqlite3_free(error);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

void SaveDatabase::OpenInMemory() {
  int rc = SQLITE_OK;
  std::string problem;
  _path.clear();
  _readOnly = false;
  _fellBackToMemory = false;
  // Waiting writes are dropped here, which is why FallBackToMemory takes them out before calling
  // this.
  _pending.clear();
  _reportedCauses.clear();
  Adopt(Connect(":memory:", Access::ReadWrite, rc, problem));
  if (!_db) LogError("The in-memory save database could not be made: " + problem);
}

// Tries the file for writing, then replaces it if it is broken, then opens it read-only, and last
// goes to memory. Writes still waiting for the previous database are discarded, so flush them
// before switching.
void SaveDatabase::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  Close();
  // Set before connecting because OpenReadOnly and Recover take the file's location from here.
  _path = path;
  _readOnly = false;
  _fellBackToMemory = false;
  _pending.clear();
  _reportedCauses.clear();
  int rc = SQLITE_OK;
  std::string problem;
  if (sqlite3* db = Connect(path.string(), Access::ReadWrite, rc, problem)) {
    Adopt(db);
    return;
  }
  if (IsBroken(rc)) {
    Recover(problem);
    return;
  }
  // A read-only open can't create a file, so a missing one goes directly to memory.
  if (std::filesystem::exists(path, ec) && OpenReadOnly(problem)) return;
  LogError("The save database " + path.string() + " can't be opened (" + problem + "); " +
           (std::filesystem::exists(path, ec) ? "the file is left as it is, and " : "") +
           "progress is kept in memory only until the program ends");
  FallBackToMemory();
}

// The plain read-only mode comes first because it also sees commits still in the journal; the
// immutable one ignores them. True means a database is in place, including the one Recover settles
// on, so the caller must not fall back again.
bool SaveDatabase::OpenReadOnly(const std::string& problem) {
  for (const Access access : {Access::ReadOnly, Access::Immutable}) {
    int rc = SQLITE_OK;
    std::string again;
    if (sqlite3* db = Connect(_path.string(), access, rc, again)) {
      Adopt(db);
      _readOnly = true;
      LogError("The save database " + _path.string() + " can't be written (" + problem +
               "); its progress is read from it as it stands, and changes are kept until they can be saved");
      return true;
    }
    if (IsBroken(rc)) {
      Recover(again);
      return true;
    }
  }
  return false;
}

void SaveDatabase::FallBackToMemory() {
  // What waits to be written stays, so the game keeps seeing it.
  auto pending = std::move(_pending);
  OpenInMemory();
  // Must follow OpenInMemory, which resets the flag. It keeps AllSaved false even after the Flush
  // below has emptied _pending into memory.
  _fellBackToMemory = true;
  _pending = std::move(pending);
  Flush();
}

// Leaves _pending alone, so waiting writes can go into the replacement. Close finalizes the cached
// statements, so a caller must be done with its statement before getting here.
void SaveDatabase::Recover(const std::string& problem) {
  Close();
  const std::filesystem::path broken = _path;
  std::error_code ec;
  std::string fate;
  if (std::filesystem::exists(broken, ec)) {
    const std::filesystem::path aside = AsidePath(broken);
    std::filesystem::rename(broken, aside, ec);
    // The journal files belong to the broken database; they go with it so the fresh one starts clean.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::path companion = broken;
      companion += suffix;
      std::filesystem::path companionAside = aside;
      companionAside += suffix;
      std::error_code ignored;
      if (std::filesystem::exists(companion, ignored)) std::filesystem::rename(companion, companionAside, ignored);
    }
    fate = ec ? "it could not be moved aside (" + ec.message() + ")" : "it was moved to " + aside.string();
  } else {
    fate = "there was no file";
  }
  std::string again;
  int rc = SQLITE_OK;
  // If the rename failed, the broken file still holds the name, so no fresh one is tried there.
  // Trouble with the journal files does not count, as it goes to a separate error code.
  if (!ec) {
    if (sqlite3* db = Connect(broken.string(), Access::ReadWrite, rc, again)) {
      Adopt(db);
      _readOnly = false;
      LogError("The save database " + broken.string() + " could not be read (" + problem + "); " + fate +
               " and a fresh one was started");
      return;
    }
  }
  LogError("The save database " + broken.string() + " could not be read (" + problem + "); " + fate +
           ", and no fresh one could be made there (" + (again.empty() ? ec.message() : again) +
           "); progress is kept in memory only until the program ends");
  FallBackToMemory();
}

bool SaveDatabase::Check(int rc, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return false;
  // The text is copied before Recover closes the connection it comes from.
  const std::string problem = std::string(what) + ": " + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
  if (IsBroken(rc) && !InMemory()) {
    Recover(problem);
    return true;
  }
  LogError("The save database failed to " + problem);
  return false;
}

sqlite3_stmt* SaveDatabase::Prepared(Table table, Statement which) {
  if (!_db) return nullptr;
  sqlite3_stmt*& slot = _statements[static_cast<int>(table)][which];
  if (slot) return slot;
  // Table names can't be bound as parameters, so they are pasted in from the fixed list; keys and
  // values are bound.
  const std::string name = kTableNames[static_cast<int>(table)];
  std::string sql;
  switch (which) {
    case kPut:
      // The type is replaced along with the value, so a key may change kind, say from an integer
      // to a string.
      sql = "INSERT INTO " + name +
            " (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
            "excluded.value";
      break;
    case kGet:
      sql = "SELECT type, value FROM " + name + " WHERE key = ?1";
      break;
    case kHas:
      sql = "SELECT 1 FROM " + name + " WHERE key = ?1";
      break;
    case kDelete:
      sql = "DELETE FROM " + name + " WHERE key = ?1";
      break;
    case kAll:
      sql = "SELECT key, type, value FROM " + name + " ORDER BY key";
      break;
    default:
      return nullptr;
  }
  const int rc = sqlite3_prepare_v3(_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr);
  if (rc != SQLITE_OK) {
    slot = nullptr;
    Check(rc, "prepare a statement");
  }
  return slot;
}

// Needs an open connection. It leaves _pending as it is, so after a failure the whole batch can be
// tried again.
int SaveDatabase::WritePending(std::string& problem) {
  auto fail = [&](int rc) {
    // Read before the rollback, which would overwrite the message. Autocommit is already on when
    // BEGIN itself failed or SQLite rolled back on its own, and then there is nothing to undo.
    problem = sqlite3_errmsg(_db);
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
  };
  // IMMEDIATE takes the write lock at once, so another program's lock shows here, after the busy
  // timeout, rather than midway through the rows.
  int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  for (const auto& [key, value] : _pending) {
    sqlite3_stmt* s = Prepared(key.first, value ? kPut : kDelete);
    // Prepared may have replaced the connection through Check, and the new one can report no
    // error. SQLITE_OK is turned into SQLITE_ERROR so that Flush does not take the batch as
    // written.
    if (!s) return fail(sqlite3_errcode(_db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(_db));
    sqlite3_bind_text(s, 1, key.second.data(), static_cast<int>(key.second.size()), SQLITE_TRANSIENT);
    if (value) {
      // The value column alone is ambiguous: true and the integer 1 both store 1 there, and
      // ReadValue tells them apart by this type.
      sqlite3_bind_int(s, 2, static_cast<int>(TypeOf(*value)));
      if (const auto* i = std::get_if<std::int32_t>(&*value)) sqlite3_bind_int(s, 3, *i);
      if (const auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(s, 3, *f);
      if (const auto* t = std::get_if<std::string>(&*value))
        sqlite3_bind_text(s, 3, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
      if (const auto* b = std::get_if<bool>(&*value)) sqlite3_bind_int(s, 3, *b ? 1 : 0);
    }
    rc = sqlite3_step(s);
    // The cached statement must be reset before it can be bound again; a reset keeps the old
    // bindings, so they are cleared separately.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) return fail(rc);
  }
  rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  return SQLITE_OK;
}

void SaveDatabase::ReportRefusal(int rc, const std::string& problem) {
  // Variants of one cause count once: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, the same
  // as SQLITE_BUSY.
  if (!_reportedCauses.insert(rc & 0xff).second) return;
  LogError("Progress could not be saved to " + (InMemory() ? std::string("memory") : _path.string()) + " (" + problem +
           "); it is kept and saved at the next save point");
}

// Does not look at _openTransactions, so calling it while a Transaction is open writes what was
// queued so far and splits the group.
bool SaveDatabase::Flush() {
  if (_pending.empty()) return true;
  if (_readOnly && !InMemory()) {
    // The lock may be gone or the disk freed since: a save point tries the file for writing again.
    int rc = SQLITE_OK;
    std::string problem;
    // The reading connection stays in use until a writable one exists, so a failed try leaves the
    // values readable.
    if (sqlite3* db = Connect(_path.string(), Access::ReadWrite, rc, problem)) {
      Adopt(db);
      _readOnly = false;
    } else {
      // Filed under one code whatever the reason, so repeated tries on a read-only file log a
      // single line until a write succeeds.
      ReportRefusal(_readOnly ? SQLITE_READONLY : rc, problem);
      return false;
    }
  }
  // The second round is for the database Recover has just put in place. Without a connection the
  // loop is skipped and the result is false, as _pending is not empty here.
  for (int attempt = 0; attempt < 2 && _db; ++attempt) {
    std::string problem;
    const int rc = WritePending(problem);
    if (rc == SQLITE_OK) {
      _pending.clear();
      if (!_reportedCauses.empty()) {
        LogInfo("Progress is saved again to " + (InMemory() ? std::string("memory") : _path.string()));
        _reportedCauses.clear();
      }
      return true;
    }
    // A write that met a broken file goes into the fresh one that replaced it, so it is not lost.
    if (IsBroken(rc) && !InMemory()) {
      Recover(problem);
      continue;
    }
    ReportRefusal(rc, problem);
    return false;
  }
  return _pending.empty();
}

void SaveDatabase::Queue(Table table, const std::string& key, std::optional<StoredValue> value) {
  // A later write to the same key replaces the waiting one: inside a Transaction, Put 1, Put 2 and
  // Delete leave one entry without a value, which becomes one DELETE.
  _pending[Key{table, key}] = std::move(value);
  if (_openTransactions == 0) Flush();
}

void SaveDatabase::Put(Table table, const std::string& key, const StoredValue& value) { Queue(table, key, value); }

void SaveDatabase::Delete(Table table, const std::string& key) { Queue(table, key, std::nullopt); }

std::optional<StoredValue> SaveDatabase::Get(Table table, const std::string& key) {
  // An entry without a value is a waiting deletion and is returned as missing, even though the
  // table may still hold the old row.
  if (const auto waiting = _pending.find(Key{table, key}); waiting != _pending.end()) return waiting->second;
  sqlite3_stmt* s = Prepared(table, kGet);
  if (!s) return std::nullopt;
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<StoredValue> found;
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) found = ReadValue(s, 0, key);
  // Reset and cleared before Check, because Check may replace the database and finalize this
  // statement.
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  Check(rc, "read a value");
  return found;
}

std::optional<StoredValue> SaveDatabase::ReadValue(sqlite3_stmt* s, int column, const std::string& key) {
  switch (static_cast<StoredType>(sqlite3_column_int(s, column))) {
    case StoredType::Integer:
      return static_cast<std::int32_t>(sqlite3_column_int(s, column + 1));
    case StoredType::Float:
      // WritePending widened the float to a double, so narrowing it gives back the same finite
      // number.
      return static_cast<float>(sqlite3_column_double(s, column + 1));
    case StoredType::String: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column + 1));
      // The length comes from SQLite, so text with zero bytes inside survives; a NULL column has
      // length 0 and reads as an empty string.
      return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column + 1)));
    }
    case StoredType::Bool:
      return sqlite3_column_int(s, column + 1) != 0;
    default:
      LogError("The save database holds a value of an unknown kind under \"" + key + "\"; it reads as missing");
      return std::nullopt;
  }
}

std::vector<std::pair<std::string, StoredValue>> SaveDatabase::All(Table table) {
  // A map lets the waiting writes be laid over the rows while keeping key order. With a=1 and b=2
  // in the table, and a deletion of b and c=3 waiting, the result is a=1, c=3.
  std::map<std::string, StoredValue> values;
  if (sqlite3_stmt* s = Prepared(table, kAll)) {
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      std::string key(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      if (auto value = ReadValue(s, 1, key)) values.emplace(std::move(key), std::move(*value));
    }
    sqlite3_reset(s);
    // A broken file is replaced here; what was read of it stands, with the waiting writes over it.
    Check(rc, "read the values");
  }
  for (const auto& [key, value] : _pending) {
    if (key.first != table) continue;
    if (value) values.insert_or_assign(key.second, *value);
    else values.erase(key.second);
  }
  return {std::make_move_iterator(values.begin()), std::make_move_iterator(values.end())};
}

// Looks for the row without reading its type, so a key whose value is of an unknown kind exists
// here although Get returns nothing for it.
bool SaveDatabase::Has(Table table, const std::string& key) {
  if (const auto waiting = _pending.find(Key{table, key}); waiting != _pending.end())
    return waiting->second.has_value();
  sqlite3_stmt* s = Prepared(table, kHas);
  if (!s) return false;
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  const bool found = rc == SQLITE_ROW;
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  Check(rc, "look up a key");
  return found;
}

}  // namespace pelorin::engine

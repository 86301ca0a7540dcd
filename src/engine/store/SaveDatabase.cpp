#include "engine/store/SaveDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace pelorin::engine {

namespace {

constexpr const char* kTableNames[] = {"save_file", "preferences"};

bool IsBroken(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR;
}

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

}  // namespace

SaveDatabase::SaveDatabase() { OpenInMemory(); }

SaveDatabase::~SaveDatabase() { Close(); }

void SaveDatabase::Close() {
  for (auto& table : _statements)
    for (auto*& s : table) {
      sqlite3_finalize(s);
      s = nullptr;
    }
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

bool SaveDatabase::Connect(const std::string& location, std::string& problem) {
  Close();
  int rc = sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    problem = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    Close();
    return false;
  }
  // NORMAL is durable against a crash of the program in WAL mode (every commit is in the log file the
  // moment the call returns); only a power cut can lose the last commits, and never corrupts the file.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS save_file (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID;";
  char* error = nullptr;
  rc = sqlite3_exec(_db, setup, nullptr, nullptr, &error);
  if (rc == SQLITE_OK) {
    // The header can be fine while the pages are not; a quick check reads every page once.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
      const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      if (!verdict || std::string(verdict) != "ok") {
        problem = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        rc = SQLITE_CORRUPT;
      }
    } else if (rc == SQLITE_OK) {
      rc = sqlite3_errcode(_db);
      problem = sqlite3_errmsg(_db);
    }
    sqlite3_finalize(check);
  } else {
    problem = error ? error : sqlite3_errstr(rc);
  }
  sqlite3_free(error);
  if (rc != SQLITE_OK) {
    Close();
    return false;
  }
  return true;
}

void SaveDatabase::OpenInMemory() {
  std::string problem;
  _path.clear();
  if (!Connect(":memory:", problem)) LogError("The in-memory save database could not be made: " + problem);
}

void SaveDatabase::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  _path = path;
  std::string problem;
  if (Connect(path.string(), problem)) return;
  Recover(problem);
}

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
  if (!ec && Connect(broken.string(), again)) {
    LogError("The save database " + broken.string() + " could not be read (" + problem + "); " + fate +
             " and a fresh one was started");
    return;
  }
  LogError("The save database " + broken.string() + " could not be read (" + problem + "); " + fate +
           ", and no fresh one could be made there (" + (again.empty() ? ec.message() : again) +
           "); progress is kept in memory only until the program ends");
  OpenInMemory();
}

bool SaveDatabase::Check(int rc, const char* what) {
  if (rc == SQLITE_OK || rc == SQLITE_DONE || rc == SQLITE_ROW) return false;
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
  const std::string name = kTableNames[static_cast<int>(table)];
  std::string sql;
  switch (which) {
    case kPut:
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

void SaveDatabase::Put(Table table, const std::string& key, const StoredValue& value) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    sqlite3_stmt* s = Prepared(table, kPut);
    if (!s) return;
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, static_cast<int>(TypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) sqlite3_bind_int(s, 3, *i);
    if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(s, 3, *f);
    if (const auto* t = std::get_if<std::string>(&value))
      sqlite3_bind_text(s, 3, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
    if (const auto* b = std::get_if<bool>(&value)) sqlite3_bind_int(s, 3, *b ? 1 : 0);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    // A write that met a broken file goes into the fresh one that replaced it, so it is not lost.
    if (!Check(rc, "write a value")) return;
  }
}

std::optional<StoredValue> SaveDatabase::Get(Table table, const std::string& key) {
  sqlite3_stmt* s = Prepared(table, kGet);
  if (!s) return std::nullopt;
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<StoredValue> found;
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) {
    switch (static_cast<StoredType>(sqlite3_column_int(s, 0))) {
      case StoredType::Integer:
        found = static_cast<std::int32_t>(sqlite3_column_int(s, 1));
        break;
      case StoredType::Float:
        found = static_cast<float>(sqlite3_column_double(s, 1));
        break;
      case StoredType::String: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        found = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        break;
      }
      case StoredType::Bool:
        found = sqlite3_column_int(s, 1) != 0;
        break;
      default:
        LogError("The save database holds a value of an unknown kind under \"" + key + "\"; it reads as missing");
        break;
    }
  }
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  Check(rc, "read a value");
  return found;
}

bool SaveDatabase::Has(Table table, const std::string& key) {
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

void SaveDatabase::Delete(Table table, const std::string& key) {
  sqlite3_stmt* s = Prepared(table, kDelete);
  if (!s) return;
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  Check(rc, "delete a key");
}

}  // namespace pelorin::engine

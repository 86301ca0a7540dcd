#pragma once
#include <string>

struct sqlite3;

namespace pelorin::engine {

/// The browser's storage of the save database: the page mounts IndexedDB (emscripten's IDBFS) at
/// kDirectory and loads it before the program starts (web/pre.js); SQLite writes to that folder as to
/// any other, and the page copies the folder back to IndexedDB when asked. The copy runs one at a time;
/// a request while one runs makes one more after it.
class WebStorage {
 public:
  static constexpr const char* kDirectory = "/data";

  /// Whether the page could mount and load the browser's storage (false in a private window that has
  /// none, or where it was refused).
  static bool Available();
  /// Why the storage can't be used; empty when it can.
  static std::string Problem();
  /// Asks the page to copy the save folder to the browser's storage (after the copy that runs, if one does).
  static void Persist();
  /// Shows a note over the game that stays until tapped (the page's "#note").
  static void ShowNote(const std::string& text);

  /// Notes the writes made through `db` since the last call; true when there were any. A new
  /// connection (the database was replaced) counts as a change.
  bool Changed(sqlite3* db);

 private:
  sqlite3* _db = nullptr;
  long long _changes = -1;
};

}  // namespace pelorin::engine

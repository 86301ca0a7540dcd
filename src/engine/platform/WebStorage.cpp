#include "engine/platform/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <cstdlib>

namespace pelorin::engine {

// The page's side lives in web/pre.js (Module.pelorinStorage); these only call it.
// clang-format off
EM_JS(int, pelorin_storage_available, (), {
  return Module.pelorinStorage && Module.pelorinStorage.available ? 1 : 0;
});
EM_JS(char*, pelorin_storage_problem, (), {
  const text = (Module.pelorinStorage && Module.pelorinStorage.problem) || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, pelorin_storage_persist, (), {
  if (Module.pelorinStorage) Module.pelorinStorage.persist();
});
EM_JS(void, pelorin_show_note, (const char* text), {
  if (Module.pelorinShowNote) Module.pelorinShowNote(UTF8ToString(text));
});
// clang-format on

bool WebStorage::Available() { return pelorin_storage_available() != 0; }

std::string WebStorage::Problem() {
  char* text = pelorin_storage_problem();
  std::string problem = text ? text : "";
  std::free(text);
  return problem;
}

void WebStorage::Persist() { pelorin_storage_persist(); }

void WebStorage::ShowNote(const std::string& text) { pelorin_show_note(text.c_str()); }

bool WebStorage::Changed(sqlite3* db) {
  if (!db) return false;
  const long long changes = sqlite3_total_changes64(db);
  const bool changed = db != _db || changes != _changes;
  _db = db;
  _changes = changes;
  return changed;
}

}  // namespace pelorin::engine

#include "engine/store/Stores.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

Stores& Stores::Of(Engine& engine) {
  if (auto* stores = engine.GetModule<Stores>()) return *stores;
  return engine.AddModule<Stores>();
}

Stores& Stores::Current() {
  Engine* engine = Engine::Current();
  PELORIN_ASSERT(engine, "the stores belong to an engine; create one first");
  return Of(*engine);
}

std::filesystem::path Stores::DataDirectory() const {
  if (_directoryOverride && !_directoryOverride->empty()) return *_directoryOverride;
  auto env = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  if (const std::string dir = env("PELORIN_DATA_DIR"); !dir.empty()) return dir;
  if (const std::string xdg = env("XDG_DATA_HOME"); !xdg.empty()) return std::filesystem::path(xdg) / "pelorin";
  if (const std::string home = env("HOME"); !home.empty())
    return std::filesystem::path(home) / ".local" / "share" / "pelorin";
  return std::filesystem::current_path() / "pelorin-data";
}

void Stores::OpenUserDatabase() { _database.OpenFile(DataDirectory() / kFileName); }

}  // namespace pelorin::engine

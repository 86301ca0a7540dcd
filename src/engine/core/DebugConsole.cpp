#include "engine/core/DebugConsole.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

DebugConsole& DebugConsole::Of(Engine& engine) {
  if (auto* console = engine.GetModule<DebugConsole>()) return *console;
  return engine.AddModule<DebugConsole>();
}

void DebugConsole::SetWatch(std::string_view name, std::string_view value) {
  // A handful of names, published every frame: a scan beats a map, and assigning into the kept string
  // reuses its buffer.
  const auto found = std::find_if(_watches.begin(), _watches.end(), [name](const Watch& w) { return w.name == name; });
  if (found != _watches.end()) found->value.assign(value);
  else _watches.push_back({std::string(name), std::string(value)});
}

const std::string* DebugConsole::TryGetWatch(std::string_view name) const {
  const auto found = std::find_if(_watches.begin(), _watches.end(), [name](const Watch& w) { return w.name == name; });
  return found != _watches.end() ? &found->value : nullptr;
}

}  // namespace pelorin::engine

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"

namespace pelorin::engine {

class Engine;

/// The developer's console of watch values: named values that code publishes as often as it likes, each
/// name keeping only its latest value. The debug overlay shows them; tests read them back. Publishing
/// writes nothing to the log, so a value watched every frame costs no log line.
class DebugConsole final : public EngineModule {
 public:
  struct Watch {
    std::string name;
    std::string value;
  };

  ModuleOrder Order() const override { return ModuleOrder::Services; }

  /// The engine's console, added on first use.
  static DebugConsole& Of(Engine& engine);

  /// Sets the value shown under `name`; a new name goes after the ones already watched.
  void SetWatch(std::string_view name, std::string_view value);
  /// The latest value under `name`, or nullptr when nothing was published under it.
  const std::string* TryGetWatch(std::string_view name) const;
  /// Every watch, in the order their names first came.
  const std::vector<Watch>& Watches() const { return _watches; }
  void Clear() { _watches.clear(); }

  void OnStage(FrameStage, Engine&) override {}

 private:
  std::vector<Watch> _watches;
};

}  // namespace pelorin::engine

/*
 * Keeps one program-wide list of steps, filled by static initialisers, and a per-engine flag in a
 * module that records whether they ran. A second engine therefore runs the same list again.
 */
#include "engine/core/StartupSteps.h"

#include <exception>

#include "engine/core/Engine.h"

namespace pelorin::engine {

namespace {
std::vector<StartupSteps::Entry>& Entries() {
  // Built on first use, because Register is called during static initialisation, whose order
  // across source files is not fixed.
  static std::vector<StartupSteps::Entry> entries;
  return entries;
}

StartupSteps& Of(Engine& engine) {
  if (auto* steps = engine.GetModule<StartupSteps>()) return *steps;
  return engine.AddModule<StartupSteps>();
}
}  // namespace

bool StartupSteps::Register(std::string name, Step step) {
  Entries().push_back({std::move(name), step});
  return true;
}

const std::vector<StartupSteps::Entry>& StartupSteps::All() { return Entries(); }

bool StartupSteps::HaveRun(Engine& engine) {
  const auto* steps = engine.GetModule<StartupSteps>();
  return steps && steps->_ran;
}

void StartupSteps::RunOnce(Engine& engine) {
  StartupSteps& steps = Of(engine);
  if (steps._ran) return;
  // Set before the loop, so a step that calls RunOnce returns at once instead of starting the list
  // again.
  steps._ran = true;
  for (const Entry& entry : Entries()) {
    try {
      entry.step();
    } catch (const std::exception& failure) {
      engine.GetLog().Error("Start-up step " + entry.name + " failed: " + failure.what());
    } catch (...) {
      engine.GetLog().Error("Start-up step " + entry.name + " failed");
    }
  }
}

}  // namespace pelorin::engine

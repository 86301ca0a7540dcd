/*
 * Registers a start-up step that instantiates the SDK's root manager from its template and keeps
 * it across scene loads.
 */
#include "publisher/VantoroInitializeSettings.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/StartupSteps.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::VantoroInitializeSettings);
PELORIN_RUN_AT_STARTUP(pelorin::game::VantoroInitializeSettings::Initialize);

namespace pelorin::game {

void VantoroInitializeSettings::Initialize() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) throw engine::Failure("No engine runs: the SDK's root manager can't be created");
  // The check goes by name among the persistent roots, which is why the clone below must be given
  // kManagerName.
  if (engine->Scenes().Persistent().FindRoot(kManagerName)) return;
  engine::Entity& manager = engine::Instantiate(kManagerTemplate);
  manager.SetName(kManagerName);
  engine->DontDestroyOnLoad(manager);
}

}  // namespace pelorin::game

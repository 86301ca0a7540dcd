/*
 * Registers four components, two of which act: one keeps its entity across scene loads, the other
 * switches its entity off.
 */
#include "publisher/PublisherMarkers.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DontDestroyScript);
PELORIN_REGISTER_COMPONENT(pelorin::game::AndroidHide);
PELORIN_REGISTER_COMPONENT(pelorin::game::AndroidCNHide);
PELORIN_REGISTER_COMPONENT(pelorin::game::VantoroDemo);

namespace pelorin::game {

void DontDestroyScript::OnStart() { GetEngine().DontDestroyOnLoad(GetEntity()); }

// Runs on each enabling, so reactivating the entity hides it again.
void AndroidHide::OnEnable() { GetEntity().SetActive(false); }

}  // namespace pelorin::game

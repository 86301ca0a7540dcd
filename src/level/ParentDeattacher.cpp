/*
 * Detaches the entity from its parent once, at start, with its world placement kept.
 */
#include "level/ParentDeattacher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ParentDeattacher);

namespace pelorin::game {

void ParentDeattacher::OnStart() { GetTransform().SetParent(nullptr, true); }

}  // namespace pelorin::game

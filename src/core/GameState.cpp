/*
 * Names a state by its dynamic class, so subclasses need no override.
 */
#include "core/GameState.h"

#include "engine/core/TypeName.h"

namespace pelorin::game {

std::string GameState::ToString() const { return engine::SimpleTypeName(typeid(*this)); }

}  // namespace pelorin::game

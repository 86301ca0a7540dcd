#include "core/GameState.h"

#include "engine/core/TypeName.h"

namespace Qorra::Core {

std::string GameState::ToString() const { return Pelorin::SimpleTypeName(typeid(*this)); }

}  // namespace Qorra::Core

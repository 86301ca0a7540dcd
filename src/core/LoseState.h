#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class LoseState final : public GameState {};

}  // namespace Qorra::Core

#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class PauseState final : public GameState {};

}  // namespace Qorra::Core

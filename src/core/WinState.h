#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class WinState final : public GameState {};

}  // namespace Qorra::Core

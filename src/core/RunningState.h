#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class RunningState final : public GameState {};

}  // namespace Qorra::Core

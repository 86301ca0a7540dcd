#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class CustomStateB final : public GameState {};

}  // namespace Qorra::Core

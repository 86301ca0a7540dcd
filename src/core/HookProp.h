#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class HookProp final : public GameState {};

}  // namespace Qorra::Core

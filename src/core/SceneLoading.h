#pragma once
#include "core/GameState.h"

namespace Qorra::Core {

class SceneLoading final : public GameState {};

}  // namespace Qorra::Core

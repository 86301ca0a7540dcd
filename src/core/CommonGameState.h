#pragma once
#include <cstdint>

namespace Qorra::Core {

/// The state a scene's machine starts in.
enum class CommonGameState : std::int32_t { None = 0, Running = 1 };

}  // namespace Qorra::Core

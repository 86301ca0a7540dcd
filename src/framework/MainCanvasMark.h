#pragma once
#include "engine/core/Component.h"

namespace Qorra {

/// Marks the main interface canvas.
class MainCanvasMark : public Pelorin::Behaviour {};

}  // namespace Qorra

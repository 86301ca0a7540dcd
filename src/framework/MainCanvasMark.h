#pragma once
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks the main interface canvas.
class MainCanvasMark : public engine::Behaviour {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::MainCanvasMark, "Qorra.MainCanvasMark");

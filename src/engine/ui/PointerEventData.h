#pragma once
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

/// What an interface handler hears about the primary pointer.
struct PointerEventData {
  /// Pixels from the bottom-left corner of the screen.
  Vector2 position{0.0f};
  /// Pixels moved since the last frame.
  Vector2 delta{0.0f};
  /// Where the pointer went down, for the press under way.
  Vector2 pressPosition{0.0f};
  /// The topmost element under the pointer (the graphic's entity), or empty.
  Ref<Entity> hit;
  /// The element that took the press under way, or empty.
  Ref<Entity> pressed;
};

}  // namespace pelorin::engine

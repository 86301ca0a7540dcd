#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::engine {

/// Keeps the interface elements below it inside its own rect, on screen canvases: what lies outside the
/// rect (of this mask and of every mask above) is cut off, neither drawn nor hit by the pointer, and an
/// element wholly outside is left out. Panels that grow and shrink use it to hide what does not fit yet.
/// The mask's own graphics are not masked by it.
class RectMask2D : public Behaviour {
 public:
  static void Reflect(TypeBuilder<RectMask2D>&) {}
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::RectMask2D, "Pelorin.RectMask2D");

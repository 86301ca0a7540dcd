#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// The sky: a vertical gradient behind everything, which also tints the ambient light from above
/// and below. The renderer uses the first active one, or its own default palette.
class Sky : public Component {
 public:
  static void Reflect(TypeBuilder<Sky>& t);

  /// Colours at the top, at the horizon and below it, 0..1 per channel.
  Color _topColor{0.36f, 0.62f, 0.95f, 1.0f};
  Color _horizonColor{0.80f, 0.90f, 1.0f, 1.0f};
  Color _groundColor{0.55f, 0.60f, 0.68f, 1.0f};
  /// How much of the sky colour fills the shadows, 0 to 1.
  float _ambient = 0.45f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Sky, "Pelorin.Sky");

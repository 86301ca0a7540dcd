#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// The sun: a directional light shining along its transform's forward. The renderer uses the first
/// active one; without one it lights from a fixed angle above and to the side.
class Light : public Component {
 public:
  Vector3 Direction() const;

  static void Reflect(TypeBuilder<Light>& t);

  /// Colour of the light, 0..1 per channel.
  Color _color{1.0f, 0.97f, 0.92f, 1.0f};
  /// Multiplies the colour; 1 is a bright day.
  float _intensity = 1.0f;
  /// Whether it casts shadows.
  bool _shadows = true;
  /// How dark a full shadow is, 0 (none) to 1 (no direct light at all).
  float _shadowStrength = 0.55f;
  /// Shadows reach this far from the camera's focus, world units.
  float _shadowDistance = 40.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Light, "Pelorin.Light");

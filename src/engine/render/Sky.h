#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// The sky: a vertical gradient behind everything, which also tints the ambient light from above
/// and below; distance fog that fades far things towards the horizon colour; and ranges of hills in
/// front of the sky that give the level a far background. The renderer uses the first active one, or
/// its own default palette.
///
/// The hills stand across the x axis, behind the play plane (the camera looks along +x): the nearest
/// range at `_backdropDistance`, the second at 2.3 times and the third at 5 times that, each taller
/// and paler than the one before, so they slide past at their own pace as the camera follows the agent.
class Sky : public Component {
 public:
  /// Keeps file values in their ranges (0 to 3 ranges, no negative distances, strength 0 to 1).
  void OnValidate() override;

  static void Reflect(TypeBuilder<Sky>& t);

  /// Colours at the top, at the horizon and below it, 0..1 per channel.
  Color _topColor{0.36f, 0.62f, 0.95f, 1.0f};
  Color _horizonColor{0.80f, 0.90f, 1.0f, 1.0f};
  Color _groundColor{0.55f, 0.60f, 0.68f, 1.0f};
  /// How much of the sky colour fills the shadows, 0 to 1.
  float _ambient = 0.45f;

  /// Fog starts this far from the camera and is full at `_fogEnd`, world units; an end at or before
  /// the start means no fog. The play plane lies inside the start, so only the scenery fades.
  float _fogStart = 40.0f;
  float _fogEnd = 420.0f;
  /// How much of a thing at the fog's end is hidden, 0 to 1.
  float _fogStrength = 0.75f;

  /// Ranges of hills, 0 (none) to 3.
  int _backdropLayers = 3;
  /// Colour of the nearest range, 0..1 per channel; the further ones fade into the fog.
  Color _backdropColor{0.36f, 0.60f, 0.56f, 1.0f};
  /// x of the nearest range's plane, world units behind the play plane.
  float _backdropDistance = 70.0f;
  /// Height of the nearest range's hills, world units.
  float _backdropHeight = 9.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Sky, "Pelorin.Sky");

#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace pelorin::engine {

/// One rectangle of the interface, in the order it is drawn (later ones on top).
///
/// Screen-space quads give `min`/`max` in pixels from the bottom-left corner of the screen. World-space
/// quads (health bars over heads) give them in canvas units and a `world` matrix that places the canvas;
/// they are drawn with the live camera's view and projection, depth-tested against the scene.
struct Quad2D {
  Vector2 min{0.0f};
  Vector2 max{0.0f};
  Color color{1, 1, 1, 1};
  /// Sampled across the quad; none means plain colour.
  TexturePtr texture;
  Vector2 uvMin{0.0f, 0.0f};
  Vector2 uvMax{1.0f, 1.0f};
  /// Corner radii in the quad's units: top-left, top-right, bottom-right, bottom-left.
  Vector4 radii{0.0f};
  /// The texture holds coverage in its alpha only (font atlases): colour comes from `color`.
  bool alphaMask = false;
  /// Scissor rectangle in screen pixels; empty (max <= min) means none.
  Vector2 clipMin{0.0f};
  Vector2 clipMax{0.0f};
  bool inWorld = false;
  /// A screen quad of a turned element: min and max are in the element's own units and `world` turns
  /// and places them in screen pixels.
  bool turned = false;
  Matrix4 world{1.0f};
};

/// What the interface wants drawn this frame, filled by the interface system and drawn by the renderer
/// after the scene.
struct DrawList2D {
  std::vector<Quad2D> quads;
  void Clear() { quads.clear(); }
};

}  // namespace pelorin::engine

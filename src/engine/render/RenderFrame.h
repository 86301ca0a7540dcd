#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/render/Mesh.h"

namespace pelorin::engine {

/// One mesh to draw, already placed in the world.
struct MeshDraw {
  MeshPtr mesh;
  Matrix4 model{1.0f};
  Color color{1, 1, 1, 1};
  bool castShadows = true;
  bool receiveShadows = true;
};

/// A vertex of the unlit geometry (line ribbons and particle sprites), in world space. `corner` is
/// the sprite corner in -1..1 (round particles fade outside the unit circle); lines use (0, 0).
struct UnlitVertex {
  Vector3 position;
  Color color;
  Vector2 corner;
};

/// Everything one camera sees this frame, in a form any backend can draw: the renderer collects it
/// from the scene's components, the backend turns it into pixels.
struct RenderView {
  /// Null draws to the screen.
  TexturePtr target;
  int width = 0;
  int height = 0;
  Matrix4 view{1.0f};
  Matrix4 projection{1.0f};
  Vector3 cameraPosition{0.0f};
  Vector3 cameraForward{0.0f, 0.0f, 1.0f};

  Color skyTop, skyHorizon, skyGround;
  float ambient = 0.45f;
  /// Distance fog towards the horizon colour, world units from the camera; off when end <= start.
  float fogStart = 0.0f, fogEnd = 0.0f;
  /// The most of a far thing the fog hides, 0 to 1.
  float fogStrength = 0.0f;
  /// The hills behind the level (see Sky): how many ranges (0 to 3), the nearest one's colour, the x of
  /// its plane and its height, world units.
  int backdropLayers = 0;
  Color backdropColor;
  float backdropDistance = 70.0f;
  float backdropHeight = 12.0f;

  Vector3 lightDirection{0.0f, -1.0f, 0.0f};
  Color lightColor{1, 1, 1, 1};
  bool shadows = true;
  float shadowStrength = 0.5f;
  float shadowDistance = 40.0f;

  std::vector<MeshDraw> opaque;
  /// See-through meshes, sorted far to near.
  std::vector<MeshDraw> transparent;
  /// Triangles (three vertices each) of line ribbons and particle sprites, blended over the scene.
  std::vector<UnlitVertex> unlit;

  void Clear() {
    opaque.clear();
    transparent.clear();
    unlit.clear();
  }
};

}  // namespace pelorin::engine

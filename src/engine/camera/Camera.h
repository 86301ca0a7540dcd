#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Texture.h"

namespace pelorin::engine {

/// What a camera keeps beside its colour image.
enum class DepthTextureMode { None, Depth };

/// A perspective camera. It looks along its transform's forward (+z) with the transform's up on top of
/// the picture, so the picture's right is forward x up. Screen points are pixels from the bottom-left
/// corner of what it draws into: its target texture, or the screen (Input::ScreenSize).
///
/// The main camera is the one on an entity tagged "MainCamera", or else the first that draws to the screen.
/// An effect camera draws into a render target of its own (`_renderTextureSize`) and sees only the
/// layers of its `_cullingMask`, so what it shows can be laid over the interface.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  /// The main camera of the running engine's loaded scenes, or nullptr.
  static Camera* Main();
  static Camera* Main(Engine& engine);

  float GetFieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float GetNearClipPlane() const { return _nearClipPlane; }
  float GetFarClipPlane() const { return _farClipPlane; }
  void SetClipPlanes(float nearPlane, float farPlane);

  /// Null draws to the screen; a render-target texture makes this an off-screen camera.
  const TexturePtr& GetTargetTexture() const { return _targetTexture; }
  void SetTargetTexture(TexturePtr target);
  DepthTextureMode GetDepthTextureMode() const { return _depthTextureMode; }
  /// Depth keeps a depth texture beside the target's colour (the target texture's HasDepth).
  void SetDepthTextureMode(DepthTextureMode mode);

  /// Whether entities of this layer (0..31) are drawn by this camera.
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u) != 0; }

  /// Size of what the camera draws into, pixels.
  Vector2 PixelSize() const;
  float Aspect() const;

  /// World to view space (right-handed, the camera looking down view -z).
  Matrix4 ViewMatrix() const;
  /// View to clip space for the given aspect (width / height); the camera's own aspect when omitted.
  Matrix4 ProjectionMatrix(float aspect) const;
  Matrix4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
  Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

  /// The ray from the camera through a screen point (pixels); it starts on the near plane.
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  /// Screen pixels (x, y) of a world point, and its distance in front of the camera along the forward (z);
  /// z is negative for points behind the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// The world point at screen pixels (x, y) and distance z in front of the camera.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 Forward() const;

  /// Keeps file values usable: a near plane above zero and a far plane beyond it.
  void OnValidate() override;
  /// Makes the render target of `_renderTextureSize`, when the file asks for one.
  void OnCreate() override;
  static void Reflect(TypeBuilder<Camera>& t);

  /// Vertical field of view, degrees.
  float _fieldOfView = 60.0f;
  /// Distance of the near clip plane, world units (> 0).
  float _nearClipPlane = 0.3f;
  /// Distance of the far clip plane, world units (> near).
  float _farClipPlane = 1000.0f;
  /// Cameras with a lower depth draw first; the main camera draws to the screen last.
  float _depth = 0.0f;
  /// The layers drawn, a bit a layer (all by default).
  std::uint32_t _cullingMask = 0xFFFFFFFFu;
  /// Pixels (width, height) of a render target the camera makes for itself at creation; (0, 0) draws to
  /// the screen (or to a target set in code).
  Vector2 _renderTextureSize{0.0f};

 private:
  TexturePtr _targetTexture;
  /// Whether a depth texture is kept beside the target's colour.
  DepthTextureMode _depthTextureMode = DepthTextureMode::None;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::DepthTextureMode, "Pelorin.DepthTextureMode", {{"None", 0}, {"Depth", 1}});

PELORIN_CONTENT_NAME(pelorin::engine::Camera, "Pelorin.Camera");

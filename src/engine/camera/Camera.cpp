/*
 * Converts between world space and the pixels of whatever a camera draws into, and guards the
 * settings this depends on. PixelSize is the common base: it picks the target texture or the
 * screen, and Aspect and both point conversions take their size from it. The view and projection
 * matrices are worked out on each call from the transform and the fields, so a moved camera or a
 * resized screen counts at once. SetClipPlanes and SetTargetTexture refuse bad input and keep the
 * old state, while OnValidate replaces bad values with defaults.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"

namespace pelorin::engine {

Camera* Camera::Main() {
  Engine* engine = Engine::Current();
  return engine ? Main(*engine) : nullptr;
}

Camera* Camera::Main(Engine& engine) {
  Camera* firstOnScreen = nullptr;
  for (Camera* camera : engine.Finds<Camera>()) {
    // The tag wins at once, even for a camera with a target texture; only the untagged fallback
    // has to draw to the screen.
    if (camera->GetEntity().CompareTag(kMainCameraTag)) return camera;
    if (!firstOnScreen && !camera->_targetTexture) firstOnScreen = camera;
  }
  return firstOnScreen;
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
  PELORIN_FIELD(t, _fieldOfView);
  PELORIN_FIELD(t, _nearClipPlane);
  PELORIN_FIELD(t, _farClipPlane);
  PELORIN_FIELD(t, _depth);
  PELORIN_FIELD(t, _depthTextureMode);
  PELORIN_FIELD(t, _cullingMask);
  PELORIN_FIELD(t, _renderTextureSize);
}

void Camera::OnCreate() {
  // A target set earlier wins over the size. Only (0, 0) means no target: (512, 0) goes on to the
  // range check and is reported there.
  if (_targetTexture || (_renderTextureSize.x == 0.0f && _renderTextureSize.y == 0.0f)) return;
  // A target too large would ask the driver for gigabytes; 4096 covers any phone screen.
  const auto side = [](float pixels) { return static_cast<int>(std::round(pixels)); };
  const int width = side(_renderTextureSize.x), height = side(_renderTextureSize.y);
  if (width < 1 || height < 1 || width > 4096 || height > 4096) {
    LogError("Camera " + GetName() + ": a render texture needs 1 to 4096 pixels a side; drawing to the screen");
    return;
  }
  // Going through the setter also gives the new target its depth texture when the mode is Depth.
  SetTargetTexture(std::make_shared<Texture>(width, height, true));
}

void Camera::OnValidate() {
  // A degenerate projection would turn every screen point and ray into NaN.
  if (_nearClipPlane <= 0.0f || _farClipPlane <= _nearClipPlane) {
    LogError("Camera " + GetName() + ": clip planes need 0 < near < far; using 0.3 and 1000");
    _nearClipPlane = 0.3f;
    _farClipPlane = 1000.0f;
  }
  // Testing for the good range and negating it also catches NaN, which fails every comparison.
  if (!(_fieldOfView > 0.0f && _fieldOfView < 180.0f)) {
    LogError("Camera " + GetName() + ": the field of view needs to lie between 0 and 180 degrees; using 60");
    _fieldOfView = 60.0f;
  }
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // The planes are checked and replaced as a pair, so a refused call never leaves one new plane
  // beside an old one.
  if (nearPlane <= 0.0f || farPlane <= nearPlane) {
    LogError("Camera " + GetName() + ": clip planes need 0 < near < far; kept the old ones");
    return;
  }
  _nearClipPlane = nearPlane;
  _farClipPlane = farPlane;
}

void Camera::SetTargetTexture(TexturePtr target) {
  if (target && !target->IsRenderTarget()) {
    LogError("Camera " + GetName() + ": a target texture must be made as a render target");
    return;
  }
  _targetTexture = std::move(target);
  if (_targetTexture && _depthTextureMode == DepthTextureMode::Depth) _targetTexture->SetDepth(true);
}

void Camera::SetDepthTextureMode(DepthTextureMode mode) {
  _depthTextureMode = mode;
  if (_targetTexture) _targetTexture->SetDepth(mode == DepthTextureMode::Depth);
}

Vector2 Camera::PixelSize() const {
  if (_targetTexture)
    return {static_cast<float>(_targetTexture->Width()), static_cast<float>(_targetTexture->Height())};
  return GetEngine().GetInput().ScreenSize();
}

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  return size.y > 0.0f ? size.x / size.y : 1.0f;
}

Vector3 Camera::Forward() const { return GetTransform().Forward(); }

Matrix4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const Vector3 eye = t.GetPosition();
  return glm::lookAt(eye, eye + t.Forward(), t.Up());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
  // The projection divides by the aspect, so the floor keeps a zero-width target from giving
  // infinities.
  return glm::perspective(glm::radians(_fieldOfView), std::max(aspect, 1e-4f), _nearClipPlane, _farClipPlane);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  // Two points on the same pixel, one unit of depth apart, give the direction. Away from the
  // picture's centre they lie more than one unit apart, hence the normalize.
  const Vector3 nearPoint = ScreenToWorldPoint({screenPoint, _nearClipPlane});
  const Vector3 farPoint = ScreenToWorldPoint({screenPoint, _nearClipPlane + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector4 clip = ViewProjectionMatrix() * Vector4(world, 1.0f);
  const Vector3 view = Vector3(ViewMatrix() * Vector4(world, 1.0f));
  const Vector2 size = PixelSize();
  // Behind the camera w is negative; dividing still gives the mirrored point, which is what callers
  // that test z expect to see.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Vector2 ndc(clip.x / w, clip.y / w);
  // Maps -1..1 to 0..size: on a 1920 wide screen, ndc x 0.5 becomes 0.75 * 1920 = 1440. View space
  // looks down -z, so the sign is flipped to make depth in front positive.
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, -view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector2 size = PixelSize();
  const Vector2 ndc(size.x > 0 ? screen.x / size.x * 2.0f - 1.0f : 0.0f,
                    size.y > 0 ? screen.y / size.y * 2.0f - 1.0f : 0.0f);
  // A point at view depth z projects to ndc (x, y); undo the projection at that depth.
  const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
  // Depth runs along the forward, not along the line to the point. With a 60 degree field of view,
  // the top edge (ndc y = 1) at depth 10 lies about 0.577 * 10 = 5.77 units above the axis.
  const Vector3 view(ndc.x * tanHalf * Aspect() * screen.z, ndc.y * tanHalf * screen.z, -screen.z);
  return Vector3(glm::inverse(ViewMatrix()) * Vector4(view, 1.0f));
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Camera);

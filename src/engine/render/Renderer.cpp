/*
 * Turns the loaded scenes into backend draw calls, one RenderView at a time. OnStage starts Render
 * in the render stage; Render opens the backend frame, has Collect fill a view for each camera it
 * draws, hands that view over, and ends with the interface. The member `_view` is refilled for
 * every camera, so what DrawView receives holds only until the next one is gathered. Collect reads
 * sky, light, meshes, lines and particles in turn, placing everything in world space before the
 * backend sees it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/render/ColorLerp.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sky.h"

namespace pelorin::engine {

namespace {

// A ribbon of two triangles per segment, turned about the segment to face the camera.
void AppendLine(const LineRenderer& line, const Vector3& eye, std::vector<UnlitVertex>& out) {
  const std::vector<Vector3> points = line.WorldPositions();
  if (points.size() < 2) return;
  const float last = static_cast<float>(points.size() - 1);
  // The direction at a point runs from its previous to its next neighbour, so two segments that
  // share a point get the same side vector and their edges meet without a gap. The end points have
  // one neighbour and use that segment alone.
  auto side = [&](std::size_t i) {
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    Vector3 s = glm::cross(along, eye - points[i]);
    const float len = glm::length(s);
    // Coinciding points, or a line running straight at the eye, give a cross product near zero;
    // the fixed up vector avoids dividing by it.
    return len > 1e-8f ? s / len : Vector3(0, 1, 0);
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Progress counts points, not length. With three points `last` is 2, so the first segment runs
    // from 0 to 0.5; widths 0.4 to 0.2 then give half-widths 0.2 and 0.15.
    const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
    const float w0 = 0.5f * glm::mix(line._startWidth, line._endWidth, t0);
    const float w1 = 0.5f * glm::mix(line._startWidth, line._endWidth, t1);
    const Color c0 = LerpColor(line._startColor, line._endColor, t0);
    const Color c1 = LerpColor(line._startColor, line._endColor, t1);
    const Vector3 s0 = side(i) * w0, s1 = side(i + 1) * w1;
    const UnlitVertex a{points[i] - s0, c0, {0, 0}}, b{points[i] + s0, c0, {0, 0}};
    const UnlitVertex c{points[i + 1] + s1, c1, {0, 0}}, d{points[i + 1] - s1, c1, {0, 0}};
    out.insert(out.end(), {a, b, c, a, c, d});
  }
}

void AppendParticles(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                     std::vector<UnlitVertex>& out) {
  for (const ParticleSystem::Particle& p : system.Particles()) {
    // Half the size goes to each side of the centre: a size of 0.2 spans 0.1 either way along
    // `right` and `up`.
    const float h = 0.5f * system.SizeOf(p);
    const Color c = system.ColorOf(p);
    const Vector3 r = right * h, u = up * h;
    const UnlitVertex a{p.position - r - u, c, {-1, -1}}, b{p.position + r - u, c, {1, -1}};
    const UnlitVertex d{p.position + r + u, c, {1, 1}}, e{p.position - r + u, c, {-1, 1}};
    out.insert(out.end(), {a, b, d, a, d, e});
  }
}

void SetSky(const Sky& sky, RenderView& view) {
  view.skyTop = sky._topColor;
  view.skyHorizon = sky._horizonColor;
  view.skyGround = sky._groundColor;
  view.ambient = sky._ambient;
  view.fogStart = sky._fogStart;
  view.fogEnd = sky._fogEnd;
  view.fogStrength = sky._fogStrength;
  view.backdropLayers = sky._backdropLayers;
  view.backdropColor = sky._backdropColor;
  view.backdropDistance = sky._backdropDistance;
  view.backdropHeight = sky._backdropHeight;
}

}  // namespace

Renderer::Renderer(std::unique_ptr<RenderBackend> backend) : _backend(std::move(backend)) {}

// Assignment replaces the pending list, so a second submission before the render stage discards
// the first.
void Renderer::SubmitInterface(const DrawList2D& list) { _interface = list; }

void Renderer::OnStage(FrameStage stage, Engine& engine) {
  if (stage == FrameStage::Render) Render(engine);
}

// Fills a view of its own, leaving `_view` and the backend untouched.
RenderView Renderer::CollectView(Engine& engine, const Camera& camera) const {
  RenderView view;
  Collect(engine, camera, view);
  return view;
}

void Renderer::Collect(Engine& engine, const Camera& camera, RenderView& view) const {
  view.Clear();
  const Vector2 size = camera.PixelSize();
  view.target = camera.GetTargetTexture();
  view.width = static_cast<int>(size.x);
  view.height = static_cast<int>(size.y);
  view.view = camera.ViewMatrix();
  view.projection = camera.ProjectionMatrix();
  const Transform& eye = camera.GetTransform();
  view.cameraPosition = eye.GetPosition();
  view.cameraForward = eye.Forward();

  // Clear empties only the geometry lists, so a reused view still holds the previous sky; copying
  // a default Sky overwrites it when the scene has none.
  const Sky fallbackSky;
  const Sky* sky = engine.Find<Sky>();
  SetSky(sky ? *sky : fallbackSky, view);

  if (const Light* light = engine.Find<Light>()) {
    view.lightDirection = light->Direction();
    // Intensity is folded into the colour: a channel of 0.5 at intensity 2 arrives as 1. Alpha
    // stays 1.
    const float k = light->_intensity;
    view.lightColor = {light->_color.r * k, light->_color.g * k, light->_color.b * k, 1.0f};
    view.shadows = light->_shadows;
    view.shadowStrength = light->_shadowStrength;
    view.shadowDistance = light->_shadowDistance;
  } else {
    view.lightDirection = glm::normalize(Vector3(0.45f, -1.0f, 0.35f));
    view.lightColor = {1.0f, 0.97f, 0.92f, 1.0f};
  }

  for (MeshRenderer* r : engine.Finds<MeshRenderer>()) {
    if (!r->IsActiveAndEnabled() || !r->GetMesh() || !camera.Sees(r->GetEntity().GetLayer())) continue;
    // Reads the shared material, because GetMaterial would give every drawn renderer its own copy.
    const MaterialPtr& material = r->GetSharedMaterial();
    const Color color = material ? material->GetColor() : Color();
    // Fully faded meshes are left out of both lists, so they cast no shadow either. Of the rest,
    // alpha 0.5 goes to the sorted list and 0.9995 counts as solid, the same limit as
    // Material::IsTransparent.
    if (color.a <= 0.0f) continue;
    MeshDraw draw{r->GetMesh(), r->GetTransform().LocalToWorld(), color, r->_castShadows, r->_receiveShadows};
    (color.a < 0.999f ? view.transparent : view.opaque).push_back(draw);
  }
  const Vector3 eyePos = view.cameraPosition;
  // Blending needs the far ones first. Distance is measured to the mesh's origin, the translation
  // column of its matrix, so origins 10 and 4 units away draw in that order whatever their
  // extents.
  std::sort(view.transparent.begin(), view.transparent.end(), [&](const MeshDraw& a, const MeshDraw& b) {
    return glm::distance(Vector3(a.model[3]), eyePos) > glm::distance(Vector3(b.model[3]), eyePos);
  });

  for (LineRenderer* line : engine.Finds<LineRenderer>())
    if (line->IsActiveAndEnabled() && camera.Sees(line->GetEntity().GetLayer())) AppendLine(*line, eyePos, view.unlit);
  const Vector3 right = -eye.Right(), up = eye.Up();
  // A system that is no longer active still passes while it has live particles.
  for (ParticleSystem* system : engine.Finds<ParticleSystem>())
    if ((system->IsActiveAndEnabled() || system->ParticleCount() > 0) && camera.Sees(system->GetEntity().GetLayer()))
      AppendParticles(*system, right, up, view.unlit);
}

void Renderer::Render(Engine& engine) {
  const Vector2 screen = engine.GetInput().ScreenSize();
  _backend->BeginFrame(static_cast<int>(screen.x), static_cast<int>(screen.y));

  std::vector<Camera*> offscreen;
  for (Camera* camera : engine.Finds<Camera>())
    if (camera->GetTargetTexture()) offscreen.push_back(camera);
  // Lower depths draw first, and equal depths keep the order the engine listed them in.
  std::stable_sort(offscreen.begin(), offscreen.end(),
                   [](const Camera* a, const Camera* b) { return a->_depth < b->_depth; });
  for (const Camera* camera : offscreen) {
    Collect(engine, *camera, _view);
    _backend->DrawView(_view);
  }

  // Stays identity unless the main camera draws to the screen.
  Matrix4 worldViewProjection(1.0f);
  // A main camera with a target texture was already drawn above, so the screen then takes the
  // branch without a camera.
  if (const Camera* main = Camera::Main(engine); main && !main->GetTargetTexture()) {
    Collect(engine, *main, _view);
    _backend->DrawView(_view);
    worldViewProjection = _view.projection * _view.view;
  } else {
    // No camera (a screen of interface only, such as the start screen). With a Sky in the scene, its
    // sky and hills as a level's camera sees them from the start line, so the interface stands on the
    // levels' backdrop; without one, a plain backdrop of the default horizon colour.
    _view.Clear();
    // `_view` may still carry the texture of the last off-screen camera, which would divert this
    // draw from the screen.
    _view.target = nullptr;
    _view.width = static_cast<int>(screen.x);
    _view.height = static_cast<int>(screen.y);
    _view.view = _view.projection = Matrix4(1.0f);
    if (const Sky* sky = engine.Find<Sky>()) {
      SetSky(*sky, _view);
      _view.cameraPosition = Vector3(-24.0f, 3.0f, 0.0f);
      _view.cameraForward = Vector3(1.0f, 0.0f, 0.0f);
      _view.view = glm::lookAt(_view.cameraPosition, _view.cameraPosition + _view.cameraForward, Vector3(0, 1, 0));
      // The floor of 1 on the height keeps the aspect ratio finite when the screen has no height.
      _view.projection = glm::perspective(glm::radians(60.0f), screen.x / std::max(screen.y, 1.0f), 0.3f, 1000.0f);
    } else {
      SetSky(Sky(), _view);
      // A default Sky asks for three ranges of hills, so they are switched off here.
      _view.backdropLayers = 0;
    }
    _backend->DrawView(_view);
  }
  _backend->DrawInterface(_interface, worldViewProjection);
  _interface.Clear();
  _backend->EndFrame();
}

}  // namespace pelorin::engine

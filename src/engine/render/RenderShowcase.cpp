/*
 * Builds a small demo scene and keeps it moving. BuildRenderShowcase creates the entities, then
 * hands the agent, one anchor and the cable to a ShowcaseSwing component. On a frame tick the
 * swing works out one hand position from its clock, and both the agent and the cable's points
 * follow from it, so the two can't drift apart. The same clock drives the fill of an interface
 * bar, which has to be submitted again every frame because the renderer drops it once drawn.
 */
#include "engine/render/RenderShowcase.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"

namespace pelorin::engine {

namespace {

// The palette of the look: a warm accent for the agent's world, strong enemies, red hazards.
constexpr Color kGround{0.93f, 0.90f, 0.84f};
constexpr Color kPlatform{0.62f, 0.78f, 0.86f};
constexpr Color kAccent{1.0f, 0.62f, 0.18f};
constexpr Color kAgent{0.98f, 0.97f, 0.94f};
constexpr Color kEnemy{0.56f, 0.30f, 0.86f};
constexpr Color kHazard{0.92f, 0.22f, 0.22f};
constexpr Color kFinish{0.25f, 0.82f, 0.45f};

// The entity comes back so that a caller can tilt it, recolour it or pass on its transform.
Entity& Shape(Engine& engine, const char* name, PrimitiveType type, Vector3 position, Vector3 scale, Color color) {
  Entity& e = engine.CreateEntity(name);
  e.GetTransform().SetPosition(position);
  e.GetTransform().SetLocalScale(scale);
  e.AddComponent<MeshRenderer>(type, color);
  return e;
}

// Swings the agent under its anchor and keeps the cable between them sagging a little, so the demo
// moves and shadows, lines and the follow camera can be seen at work.
class ShowcaseSwing : public Behaviour {
 public:
  ShowcaseSwing(Transform& agent, Transform& anchor, LineRenderer& cable)
      : _agent(&agent), _anchor(&anchor), _cable(&cable) {}

  void OnFrameTick() override {
    // A handle whose target is gone tests false; the tick then skips the bar as well, and the
    // clock stands still.
    if (!_agent || !_anchor || !_cable) return;
    _time += GetEngine().GetTime().DeltaTime();
    const Vector3 pivot = _anchor->GetPosition();
    // The angle stays within 0.6 radians, about 34 degrees, and a full swing takes 2 pi / 1.6,
    // about 3.9 seconds.
    const float angle = 0.6f * std::sin(_time * 1.6f);
    const float length = 4.2f;
    // Angle 0 hangs straight down: with the pivot at height 8 the hand is at 3.8 and the agent's
    // position 0.9 lower, at 2.9.
    const Vector3 hand = pivot + Vector3(0.0f, -std::cos(angle), std::sin(angle)) * length;
    _agent->SetPosition(hand - Vector3(0, 0.9f, 0));
    constexpr int kPoints = 12;
    _cable->SetPositionCount(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      // Runs from 0 at the pivot to 1 at the hand (11 / 11). The sine is near zero at both, so the
      // sag leaves the cable's ends attached.
      const float t = static_cast<float>(i) / (kPoints - 1);
      const float sag = 0.35f * std::sin(t * 3.14159f);
      _cable->SetPosition(i, glm::mix(pivot, hand, t) + Vector3(0, -sag, 0));
    }
    if (Renderer* renderer = GetEngine().GetModule<Renderer>()) renderer->SubmitInterface(Bar());
  }

 private:
  DrawList2D Bar() const {
    const Vector2 screen = GetEngine().GetInput().ScreenSize();
    // On a 1000 by 1000 screen the bar is 700 by 35 pixels, with its minimum corner at (150, 920).
    const float w = screen.x * 0.7f, h = screen.y * 0.035f, x = (screen.x - w) * 0.5f, y = screen.y * 0.92f;
    DrawList2D list;
    Quad2D back;
    back.min = {x, y};
    back.max = {x + w, y + h};
    back.color = {0.1f, 0.12f, 0.2f, 0.55f};
    back.radii = Vector4(h * 0.5f);
    list.quads.push_back(back);
    Quad2D fill = back;
    const float pad = h * 0.18f;
    fill.min += Vector2(pad);
    // Maps the sine from -1..1 to 0..1 of the padded width, so the fill stays inside the back
    // quad: a bar 700 wide with a pad of 6.3 gives a fill of 0 to 687.4.
    fill.max = {x + pad + (w - 2 * pad) * (0.5f + 0.5f * std::sin(_time * 0.5f)), y + h - pad};
    fill.color = kAccent;
    fill.radii = Vector4((h - 2 * pad) * 0.5f);
    list.quads.push_back(fill);
    return list;
  }

  Ref<Transform> _agent;
  Ref<Transform> _anchor;
  Ref<LineRenderer> _cable;
  float _time = 0.0f;
};

}  // namespace

void BuildRenderShowcase(Engine& engine) {
  Entity& sun = engine.CreateEntity("Sun");
  sun.GetTransform().SetEulerAngles({50.0f, 30.0f, 0.0f});
  sun.AddComponent<Light>();
  engine.CreateEntity("Sky").AddComponent<Sky>();

  Shape(engine, "Ground", PrimitiveType::Box, {0, -0.5f, 12}, {6, 1, 40}, kGround);
  Shape(engine, "Platform", PrimitiveType::Box, {0, 3.0f, 6}, {3, 0.5f, 4}, kPlatform);
  Shape(engine, "Platform", PrimitiveType::Box, {0, 2.0f, 19}, {3, 0.5f, 5}, kPlatform);
  Entity& anchor = Shape(engine, "Anchor", PrimitiveType::Sphere, {0, 8.0f, 11}, Vector3(0.8f), kAccent);
  Shape(engine, "Anchor", PrimitiveType::Sphere, {0, 9.0f, 17}, Vector3(0.8f), kAccent);
  Entity& agent = Shape(engine, "Agent", PrimitiveType::Capsule, {0, 3, 11}, {0.7f, 0.9f, 0.7f}, kAgent);
  for (float z : {5.0f, 7.0f})
    Shape(engine, "Enemy", PrimitiveType::Capsule, {0, 4.25f, z}, {0.8f, 1.0f, 0.8f}, kEnemy);
  Entity& faded = Shape(engine, "Enemy (dead)", PrimitiveType::Capsule, {0, 0.5f, 9}, {0.8f, 1.0f, 0.8f}, kEnemy);
  faded.GetTransform().SetEulerAngles({0, 0, 90});
  faded.GetComponent<MeshRenderer>()->GetMaterial().SetColor({0.62f, 0.62f, 0.64f});
  for (float z = 12.0f; z < 15.5f; z += 0.7f)
    Shape(engine, "Spike", PrimitiveType::Cylinder, {0, 0.3f, z}, {0.35f, 0.3f, 0.35f}, kHazard);
  Shape(engine, "Finish", PrimitiveType::Cylinder, {0, 2.35f, 19.5f}, {1.6f, 0.1f, 1.6f}, kFinish);
  Shape(engine, "Finish flag", PrimitiveType::Box, {0, 3.6f, 20.6f}, {0.1f, 2.5f, 0.1f}, kFinish);
  // The alpha of 0.35 puts this pane in the view's transparent list, so the sorted, blended path
  // is shown too.
  Shape(engine, "Glass", PrimitiveType::Box, {0, 5.5f, 9.5f}, {2, 2, 0.2f}, Color(0.6f, 0.85f, 1.0f, 0.35f));

  Entity& sparks = engine.CreateEntity("Sparks");
  sparks.GetTransform().SetPosition({0, 2.5f, 19.5f});
  // Particles leave in a cone around the entity's forward; this pitch turns forward onto the
  // vertical axis.
  sparks.GetTransform().SetEulerAngles({-90, 0, 0});
  auto& effect = sparks.AddComponent<ParticleSystem>();
  // Duration and bursts keep their defaults, so a one-second cycle emits 20 particles at once and
  // 40 more spread over it.
  effect._looping = true;
  effect._coneAngle = 35.0f;
  effect._rateOverTime = 40.0f;
  effect._startSpeed = 6.0f;
  effect._startSize = 0.35f;

  auto& cable = engine.CreateEntity("Cable").AddComponent<LineRenderer>();
  cable._startWidth = cable._endWidth = 0.07f;
  engine.CreateEntity("Swing").AddComponent<ShowcaseSwing>(agent.GetTransform(), anchor.GetTransform(), cable);

  Entity& camera = engine.CreateEntity("Main Camera");
  camera.SetTag(Camera::kMainCameraTag);
  camera.AddComponent<Camera>()._fieldOfView = 50.0f;
  Entity& rig = engine.CreateEntity("Follow Camera");
  // The scene is laid out along Z at X = 0, so a yaw of 90 degrees views it from the side.
  rig.GetTransform().SetEulerAngles({8.0f, 90.0f, 0.0f});
  auto& follow = rig.AddComponent<VirtualCamera>();
  follow.SetFollow(&agent.GetTransform());
  follow.SetCameraDistance(22.0f);
  follow._followOffset = {0, 1.5f, 0};
}

}  // namespace pelorin::engine

/*
 * Loads scenes written as JSON and checks that the components end up with the described fields,
 * that the renderer draws what they describe, and that saving and reloading keeps them. One shared
 * scene serves most tests, and ExpectScene holds its expected values, so the load test and the
 * save test are held to the same list. Tests that need drawing call AddRenderer before Load, then
 * run a frame or ask the renderer for a camera's view. Bad values, layer masks and virtual cameras
 * have small scenes of their own.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sky.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A camera at -x looking at a red sphere and a see-through green box, under a sky and a light.
constexpr const char* kScene = R"({"entities": [
  {"name": "Main Camera", "tag": "MainCamera", "pose": {"position": [-10, 0, 0], "rotation": [0, 90, 0]},
   "components": [{"type": "Pelorin.Camera", "fields": {"_fieldOfView": 40, "_nearClipPlane": 0.5,
                                                          "_farClipPlane": 200, "_depthTextureMode": "Depth"}}]},
  {"name": "Ball", "components": [{"type": "Pelorin.MeshRenderer",
                                   "fields": {"_primitive": "Sphere", "_color": [1, 0, 0], "_castShadows": false}}]},
  {"name": "Glass", "pose": {"position": [0, 0, 3]}, "components": [{"type": "Pelorin.MeshRenderer",
                                   "fields": {"_primitive": "Box", "_color": [0, 1, 0, 0.5]}}]},
  {"name": "Bare", "components": [{"type": "Pelorin.MeshRenderer"}]},
  {"name": "Sun", "pose": {"rotation": [50, -30, 0]}, "components": [{"type": "Pelorin.Light",
                                   "fields": {"_color": [1, 0.5, 0.25], "_intensity": 2, "_shadows": false}}]},
  {"name": "Sky", "components": [{"type": "Pelorin.Sky", "fields": {"_topColor": [0, 0, 1], "_ambient": 0.2}}]},
  {"name": "Rope", "components": [{"type": "Pelorin.LineRenderer", "fields": {
     "_positions": [[0, 0, 0], [0, 1, 0], [0, 2, 1]], "_startWidth": 0.1, "_endColor": [1, 1, 1, 0.5]}}]},
  {"name": "Sparks", "components": [{"type": "Pelorin.ParticleSystem", "fields": {
     "_duration": 2, "_startLifetime": 5, "_playOnAwake": true, "_coneAngle": 30,
     "_bursts": [{"time": 1.0, "count": 7}, {"time": 0.0, "count": 3}]}}]}
]})";

class RenderFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // Returns a reference to a backend that the renderer module owns. It is taken before the move,
  // because owned is null afterwards. Use it only while the world's engine lives.
  NullRenderBackend& AddRenderer() {
    auto owned = std::make_unique<NullRenderBackend>();
    NullRenderBackend& backend = *owned;
    world->engine.AddModule<Renderer>(std::move(owned));
    world->engine.GetInput().SetScreenSize({320, 480});
    return backend;
  }

  // Must match kScene value by value; change both together. Everything is looked up anew through
  // Get, so it can run again after a reload. A failed ASSERT leaves only this method, and the
  // calling test goes on.
  void ExpectScene() {
    const auto& camera = Get<Camera>("Main Camera");
    EXPECT_FLOAT_EQ(camera.GetFieldOfView(), 40.0f);
    EXPECT_FLOAT_EQ(camera.GetNearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(camera.GetFarClipPlane(), 200.0f);
    EXPECT_EQ(camera.GetDepthTextureMode(), DepthTextureMode::Depth);

    auto& ball = Get<MeshRenderer>("Ball");
    EXPECT_EQ(ball.GetMesh(), Mesh::Primitive(PrimitiveType::Sphere));
    ASSERT_TRUE(ball.GetSharedMaterial());
    // The file gives three numbers for this colour, and the alpha is filled in as 1.
    EXPECT_EQ(ball.GetSharedMaterial()->GetColor(), Color(1, 0, 0, 1));
    EXPECT_FALSE(ball._castShadows);
    EXPECT_FALSE(Get<MeshRenderer>("Bare").GetMesh()) << "no primitive named: nothing to draw";

    const auto& sun = Get<Light>("Sun");
    EXPECT_EQ(sun._color, Color(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(sun._intensity, 2.0f);
    EXPECT_FALSE(sun._shadows);
    EXPECT_EQ(Get<Sky>("Sky")._topColor, Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(Get<Sky>("Sky")._ambient, 0.2f);

    const auto& rope = Get<LineRenderer>("Rope");
    ASSERT_EQ(rope.GetPositionCount(), 3);
    EXPECT_EQ(rope.GetPosition(2), Vector3(0, 2, 1));
    EXPECT_FLOAT_EQ(rope._startWidth, 0.1f);
    EXPECT_EQ(rope._endColor, Color(1, 1, 1, 0.5f));

    const auto& sparks = Get<ParticleSystem>("Sparks");
    EXPECT_FLOAT_EQ(sparks._duration, 2.0f);
    EXPECT_FLOAT_EQ(sparks._coneAngle, 30.0f);
    ASSERT_EQ(sparks._bursts.size(), 2u);
    // The file lists the burst at 1 s first and the one at 0 s second, so finding 0 s here shows
    // that loading sorted them.
    EXPECT_FLOAT_EQ(sparks._bursts[0].time, 0.0f) << "bursts are kept in time order";
    EXPECT_EQ(sparks._bursts[1].count, 7);
  }
};

TEST_F(RenderFileTest, ComponentsTakeTheirFieldsFromTheFile) {
  Load(kScene);
  ExpectScene();
}

TEST_F(RenderFileTest, TheRendererDrawsWhatTheFileDescribes) {
  NullRenderBackend& backend = AddRenderer();
  Load(kScene);
  world->Frame();
  // The scene has a single camera, so one frame makes one view. Bare has no mesh and adds to
  // neither count, which leaves the ball as the only opaque draw and the glass, with alpha 0.5, as
  // the only see-through one.
  ASSERT_EQ(backend.Views().size(), 1u);
  EXPECT_EQ(backend.Views()[0].opaque, 1u) << "the red ball";
  EXPECT_EQ(backend.Views()[0].transparent, 1u) << "the green glass";
  ASSERT_EQ(backend.LastOpaque().size(), 1u);
  EXPECT_EQ(backend.LastOpaque()[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(backend.LastOpaque()[0].mesh, Mesh::Primitive(PrimitiveType::Sphere));
  EXPECT_FALSE(backend.LastOpaque()[0].castShadows);

  // The backend's record is only read for counts and opaque draws here, so the sky, shadow and
  // unlit data are taken from a view collected directly.
  const RenderView view = world->engine.GetModule<Renderer>()->CollectView(world->engine, Get<Camera>("Main Camera"));
  EXPECT_EQ(view.skyTop, Color(0, 0, 1, 1));
  EXPECT_FALSE(view.shadows) << "the file's light casts none";
  EXPECT_FALSE(view.unlit.empty()) << "the rope and the sparks";
}

TEST_F(RenderFileTest, ParticleBurstsFireAtTheirTimesFromTheFile) {
  Load(kScene);
  auto& sparks = Get<ParticleSystem>("Sparks");
  world->Frame();
  EXPECT_EQ(sparks.ParticleCount(), 3) << "the burst at 0 s";
  // The 1.1 s carry the system past its burst at 1 s but not to the end of its 2 s cycle. The
  // first 3 particles live 5 s, so they are still there: 3 + 7 = 10.
  world->RunFor(1.1);
  EXPECT_EQ(sparks.ParticleCount(), 10) << "and the one at 1 s";
}

TEST_F(RenderFileTest, SavedSceneReadsBackTheSame) {
  Load(kScene);
  // What follows reads the reloaded scene, so a field that is loaded but not written back fails
  // here even though the plain load test passes.
  SaveAndReload();
  ExpectScene();
}

TEST_F(RenderFileTest, ACopyOfALoadedRendererDrawsTheSame) {
  Load(kScene);
  // The mesh and material of the ball come from file fields, so this checks that a copy gets them
  // too and not just the raw fields.
  Entity& copy = Instantiate(Find("Ball"));
  const auto* renderer = copy.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->GetMesh(), Mesh::Primitive(PrimitiveType::Sphere));
  ASSERT_TRUE(renderer->GetSharedMaterial());
  EXPECT_EQ(renderer->GetSharedMaterial()->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(RenderFileTest, BadValuesAreMendedWithAnError) {
  Load(R"({"entities": [
    {"name": "Odd", "components": [{"type": "Pelorin.MeshRenderer", "fields": {"_primitive": 9}}]},
    {"name": "Flat", "components": [{"type": "Pelorin.Camera", "fields": {"_nearClipPlane": 0, "_fieldOfView": 0}}]}
  ]})");
  // An unknown primitive number leaves the renderer without a mesh, and the error names both the
  // entity and the number.
  EXPECT_FALSE(Get<MeshRenderer>("Odd").GetMesh());
  EXPECT_TRUE(world->Logged(LogLevel::Error, "MeshRenderer Odd: no primitive 9"));
  const auto& camera = Get<Camera>("Flat");
  EXPECT_GT(camera.GetNearClipPlane(), 0.0f);
  // A near plane of 0 breaks the rule 0 < near < far, so the clip planes are replaced, as the
  // logged message says. The field of view of 0 is mended separately, to 60.
  EXPECT_GT(camera.GetFarClipPlane(), camera.GetNearClipPlane());
  EXPECT_FLOAT_EQ(camera.GetFieldOfView(), 60.0f);
  EXPECT_TRUE(world->Logged(LogLevel::Error, "Camera Flat: clip planes need 0 < near < far; using 0.3 and 1000"));
}  // namespace pelorin::testing

TEST_F(RenderFileTest, EffectCameraDrawsOnlyItsLayersIntoItsOwnTexture) {
  AddRenderer();
  // The masks are bit sets with one bit for each layer. Layer 5 is bit 1 << 5 = 32, the effect
  // camera's whole mask, and 4294967263 is all 32 bits except that one. Together the two cameras
  // cover each layer exactly once.
  Load(R"({"entities": [
    {"name": "Main Camera", "tag": "MainCamera", "pose": {"position": [-10, 0, 0], "rotation": [0, 90, 0]},
     "components": [{"type": "Pelorin.Camera", "fields": {"_cullingMask": 4294967263}}]},
    {"name": "Effects Camera", "pose": {"position": [-10, 0, 0], "rotation": [0, 90, 0]},
     "components": [{"type": "Pelorin.Camera", "fields": {"_cullingMask": 32, "_renderTextureSize": [128, 64]}}]},
    {"name": "Level", "components": [{"type": "Pelorin.MeshRenderer", "fields": {"_primitive": "Box"}}]},
    {"name": "Confetti", "layer": 5, "components": [{"type": "Pelorin.ParticleSystem",
       "fields": {"_startLifetime": 5, "_bursts": [{"time": 0, "count": 4}]}},
       {"type": "Pelorin.MeshRenderer", "fields": {"_primitive": "Sphere"}}]}
  ]})");
  // The frame has to come first: it lets the confetti play on awake and fire its burst at 0 s,
  // which the sprite count below relies on.
  world->Frame();
  const auto& effects = Get<Camera>("Effects Camera");
  ASSERT_TRUE(effects.GetTargetTexture());
  EXPECT_EQ(effects.GetTargetTexture()->Width(), 128);
  // Both cameras stand at the same place, so the tag decides which one is the main camera.
  EXPECT_EQ(Camera::Main(world->engine), &Get<Camera>("Main Camera"));

  auto* renderer = world->engine.GetModule<Renderer>();
  const RenderView onEffects = renderer->CollectView(world->engine, effects);
  EXPECT_EQ(onEffects.target, effects.GetTargetTexture());
  ASSERT_EQ(onEffects.opaque.size(), 1u) << "the confetti's sphere, not the level's box";
  EXPECT_EQ(onEffects.opaque[0].mesh, Mesh::Primitive(PrimitiveType::Sphere));
  // Four particles, each a sprite of two triangles, which is six vertices.
  EXPECT_EQ(onEffects.unlit.size(), 4u * 6u);

  const RenderView onScreen = renderer->CollectView(world->engine, Get<Camera>("Main Camera"));
  ASSERT_EQ(onScreen.opaque.size(), 1u);
  EXPECT_EQ(onScreen.opaque[0].mesh, Mesh::Primitive(PrimitiveType::Box));
  EXPECT_TRUE(onScreen.unlit.empty()) << "layer 5 is left to the effect camera";
}

TEST_F(RenderFileTest, VirtualCameraFollowsAndLooksAtWhatTheFileNames) {
  // The two targets are named in different ways: _follow by the entity's id, 1, and _lookAt by its
  // name. Both must resolve to the transform of the entity meant.
  Load(R"({"entities": [
    {"id": 1, "name": "Agent", "pose": {"position": [0, 2, 5]}},
    {"name": "Target", "pose": {"position": [0, 0, 9]}},
    {"name": "Follow Cam", "pose": {"rotation": [0, 90, 0]}, "components": [{"type": "Pelorin.VirtualCamera", "fields": {
       "_priority": 20, "_follow": 1, "_lookAt": "Target", "_cameraDistance": 12, "_followOffset": [0, 1, 0]}}]}
  ]})");
  const auto& cam = Get<VirtualCamera>("Follow Cam");
  EXPECT_EQ(cam.GetPriority(), 20);
  EXPECT_EQ(cam.GetFollow().Get(), &Find("Agent").GetTransform());
  EXPECT_EQ(cam.GetLookAt().Get(), &Find("Target").GetTransform());
  EXPECT_FLOAT_EQ(cam.GetCameraDistance(), 12.0f);
  EXPECT_EQ(VirtualCamera::FindLive(world->engine).Get(), &cam);
  const CameraPose pose = cam.ComputePose(0.0);
  // Twelve units behind the offset target along the camera's forward (+x), so at x = -12.
  EXPECT_NEAR(pose.position.x, -12.0f, 1e-4f);
  // The agent's height of 2 plus the follow offset of 1 gives 3, and z stays at the agent's 5,
  // since the camera's forward has no part along y or z.
  EXPECT_NEAR(pose.position.y, 3.0f, 1e-4f);
  EXPECT_NEAR(pose.position.z, 5.0f, 1e-4f);

  // Both links must survive the save, whether they were written as an id or as a name. The
  // entities are found again afterwards instead of using references from before the reload.
  SaveAndReload();
  const auto& again = Get<VirtualCamera>("Follow Cam");
  EXPECT_EQ(again.GetFollow().Get(), &Find("Agent").GetTransform());
  EXPECT_EQ(again.GetLookAt().Get(), &Find("Target").GetTransform());
  EXPECT_EQ(again.GetPriority(), 20);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks how the renderer turns the scene into views: the order of cameras, which meshes go in,
 * how they are sorted, and what lines, particles and the interface add. The null backend draws
 * nothing but records what it is handed, so the tests read its counts after a frame, or call
 * CollectView to look at a single camera's view without running one.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class RendererTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, since the renderer owns the backend from then on; it
  // is valid only as long as the world's engine keeps the module.
  RendererTest() {
    auto owned = std::make_unique<NullRenderBackend>();
    backend = owned.get();
    renderer = &world.engine.AddModule<Renderer>(std::move(owned));
    world.engine.GetInput().SetScreenSize({320, 480});
  }
  // The camera sits at x = -10 and looks along +x at the origin, so a larger x is farther away.
  Camera& MakeCamera(const std::string& name) {
    Entity& e = world.Create(name);
    e.GetTransform().SetPosition({-10, 0, 0});
    e.GetTransform().LookAt({0, 0, 0});
    return e.AddComponent<Camera>();
  }
  TestWorld world;
  NullRenderBackend* backend = nullptr;
  Renderer* renderer = nullptr;
};

TEST_F(RendererTest, DrawsOffscreenCamerasByDepthThenTheMainCameraToTheScreen) {
  Camera& late = MakeCamera("late");
  late.SetTargetTexture(std::make_shared<Texture>(16, 16, true));
  late._depth = 5;
  Camera& early = MakeCamera("early");
  early.SetTargetTexture(std::make_shared<Texture>(8, 4, true));
  early._depth = -1;
  MakeCamera("main");
  world.Frame();
  ASSERT_EQ(backend->Views().size(), 3u);
  // The texture widths tell the views apart. The camera with depth 5 was created first, so seeing
  // 8 before 16 shows that depth and not creation order decides.
  EXPECT_EQ(backend->Views()[0].width, 8);
  EXPECT_EQ(backend->Views()[1].width, 16);
  EXPECT_TRUE(backend->Views()[2].toScreen);
  EXPECT_EQ(backend->ScreenWidth(), 320);
  EXPECT_EQ(backend->ScreenHeight(), 480);
  EXPECT_EQ(backend->Frames(), 1);
}

TEST_F(RendererTest, CollectsOnlyActiveEnabledRenderersAndSplitsSeeThroughOnes) {
  Camera& camera = MakeCamera("main");
  auto& solid = world.Create("solid").AddComponent<MeshRenderer>(PrimitiveType::Box, Color(1, 0, 0));
  world.Create("glass").AddComponent<MeshRenderer>(PrimitiveType::Box, Color(1, 1, 1, 0.5f));
  // Alpha 0 puts a mesh in neither list: the view counts one opaque and one transparent mesh,
  // solid and glass.
  world.Create("invisible").AddComponent<MeshRenderer>(PrimitiveType::Box, Color(1, 1, 1, 0.0f));
  world.Create("off").AddComponent<MeshRenderer>(PrimitiveType::Box).SetEnabled(false);
  Entity& inactive = world.Create("inactive");
  inactive.AddComponent<MeshRenderer>(PrimitiveType::Box);
  inactive.SetActive(false);
  world.Create("no mesh").AddComponent<MeshRenderer>();

  RenderView view = renderer->CollectView(world.engine, camera);
  EXPECT_EQ(view.opaque.size(), 1u);
  EXPECT_EQ(view.transparent.size(), 1u);
  EXPECT_EQ(view.opaque[0].mesh, solid.GetMesh());

  solid.SetEnabled(false);
  EXPECT_FALSE(solid.IsActiveAndEnabled());
  EXPECT_TRUE(renderer->CollectView(world.engine, camera).opaque.empty());
}

TEST_F(RendererTest, SeeThroughMeshesAreSortedFarToNear) {
  Camera& camera = MakeCamera("main");
  // The distances from the camera are 5, 15 and 10, in an order that is neither rising nor
  // falling, so leaving them as created would fail.
  for (float x : {-5.0f, 5.0f, 0.0f}) {
    Entity& e = world.Create("glass");
    e.GetTransform().SetPosition({x, 0, 0});
    e.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(1, 1, 1, 0.5f));
  }
  const RenderView view = renderer->CollectView(world.engine, camera);
  ASSERT_EQ(view.transparent.size(), 3u);
  // Column 3 of the model matrix is the translation, so its x is where the mesh stands.
  EXPECT_FLOAT_EQ(view.transparent[0].model[3].x, 5.0f);
  EXPECT_FLOAT_EQ(view.transparent[1].model[3].x, 0.0f);
  EXPECT_FLOAT_EQ(view.transparent[2].model[3].x, -5.0f);
}

TEST_F(RendererTest, LinesAndParticlesBecomeBlendedTriangles) {
  Camera& camera = MakeCamera("main");
  auto& line = world.Create("rope").AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {0, 1, 0}, {0, 2, 1}});
  auto& sparks = world.Create("sparks").AddComponent<ParticleSystem>();
  sparks._playOnAwake = false;
  // The particles are emitted by hand, because no frame runs here to awaken the system.
  sparks.Emit(5);
  const RenderView view = renderer->CollectView(world.engine, camera);
  // Two segments of two triangles, five sprites of two triangles.
  EXPECT_EQ(view.unlit.size(), (2u + 5u) * 6u);
}

TEST_F(RendererTest, HandsTheSubmittedInterfaceToTheBackendOnce) {
  MakeCamera("main");
  DrawList2D list;
  list.quads.resize(3);
  renderer->SubmitInterface(list);
  world.Frame();
  EXPECT_EQ(backend->InterfaceQuads(), 3u);
  // Nothing is submitted for the second frame, so the first list must not be drawn again.
  world.Frame();
  EXPECT_EQ(backend->InterfaceQuads(), 0u);
}

TEST_F(RendererTest, WithoutACameraTheScreenStillGetsAView) {
  world.Frame();
  ASSERT_EQ(backend->Views().size(), 1u);
  EXPECT_TRUE(backend->Views()[0].toScreen);
  EXPECT_EQ(backend->Views()[0].opaque, 0u);
}

}  // namespace
}  // namespace pelorin::testing

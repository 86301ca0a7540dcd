/*
 * Builds the showcase scene, draws twenty frames of it offscreen and checks that nothing was
 * logged and that the agent shows up light at the place the main camera projects it to.
 */
#include "engine/render/RenderShowcase.h"

#include <gtest/gtest.h>

#include "OffscreenGL.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::OffscreenGL;

class RenderShowcaseTest : public OffscreenGL {};

TEST_F(RenderShowcaseTest, RunsCleanAndFramesTheAgent) {
  world.engine.AddModule<CameraBrain>();
  SetScreen(135, 240);
  BuildRenderShowcase(world.engine);
  for (int i = 0; i < 20; ++i) Draw();
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty log.
  EXPECT_TRUE(world.log.Lines().empty()) << world.log.Lines().front().text;

  Camera* camera = Camera::Main(world.engine);
  ASSERT_NE(camera, nullptr);
  Entity* agent = nullptr;
  for (const auto& e : world.ActiveScene().Entities())
    if (e && e->GetName() == "Agent") agent = e.get();
  ASSERT_NE(agent, nullptr);
  const Vector3 s = camera->WorldToScreenPoint(agent->GetTransform().GetPosition());
  // A positive z means the agent is in front of the camera; behind it, x and y would name no
  // useful pixel.
  ASSERT_GT(s.z, 0.0f);
  const Rgba body = At(static_cast<int>(s.x), static_cast<int>(s.y));
  EXPECT_GT(body.r + body.g + body.b, 420) << "the agent is light";
  EXPECT_LT(std::abs(body.r - body.b), 30) << "and not sky-blue";
}

}  // namespace
}  // namespace pelorin::testing

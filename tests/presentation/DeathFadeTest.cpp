// The agent's death as the player sees it: Level_1 drawn off-screen at phone size; a hit greys the
// agent's body on screen, a win leaves it as it was.
#include "presentation/DeathFade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/GameStateMachine.h"
#include "core/LoseState.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/camera/Camera.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "player/Player.h"
#include "support/ScreenPicture.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The colour a hit must leave on each mesh under the player. Its alpha plays no part, because
// NearColor compares red, green and blue alone.
const Color kDead(0.55f, 0.55f, 0.58f, 1.0f);

// Each channel is judged by itself, so one stray channel fails the match: at a tolerance of 0.02,
// 0.55 against 0.56 passes and 0.55 against 0.58 does not.
bool NearColor(const Color& a, const Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class DeathFadeTest : public ::testing::Test {
 protected:
  // A failed ASSERT here leaves SetUp and keeps the test body from running, so the tests may use
  // player and body without checking them again.
  void SetUp() override {
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    // This may come back null where off-screen drawing is unavailable. Setup goes on regardless,
    // since only the test that reads the screen needs it.
    offscreen = OffscreenRenderer::Create(engine, 540, 960);
    ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Level_1"));
    world.Frames(30);
    player = ComponentQueries::Find<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->GetEntity().GetComponent<DeathFade>(), nullptr) << "the agent carries its fade";
    Transform* torso = player->GetTransform().FindChild("Torso");
    ASSERT_NE(torso, nullptr);
    body = torso->GetEntity().GetComponent<MeshRenderer>();
    ASSERT_NE(body, nullptr);
  }

  // The mean colour drawn over the middle of the agent's torso now.
  std::optional<Color> TorsoOnScreen() {
    std::optional<ScreenPicture> picture = ScreenPicture::Read(*offscreen);
    if (!picture) return std::nullopt;
    // The variable's value is a path prefix: "out/fade" saves out/fade1.png for the first picture,
    // then out/fade2.png.
    if (const char* dump = std::getenv("PELORIN_DUMP_PICTURE"))
      offscreen->SaveScreenshot(std::string(dump) + std::to_string(++shots) + ".png");
    const Vector3 p = Camera::Main(world.GetEngine())->WorldToScreenPoint(body->GetTransform().GetPosition());
    // EXPECT is needed here because ASSERT returns no value and would not compile in a function
    // that returns an optional. A positive z means the torso lies in front of the camera.
    EXPECT_TRUE(p.z > 0.0f && p.x > 0.0f && p.y > 0.0f && p.x < picture->Width() && p.y < picture->Height())
        << "the agent is in the picture";
    // Averages a square of 4 by 4 pixels around the projected point, small enough to stay on the
    // torso.
    return picture->MeanIn({Vector2(p.x - 2, p.y - 2), Vector2(p.x + 2, p.y + 2)});
  }

  // Keep the world declared first: members are destroyed in reverse order, so the renderer goes
  // before the engine it was created on.
  TestWorld world;
  std::unique_ptr<OffscreenRenderer> offscreen;
  int shots = 0;
  Player* player = nullptr;
  MeshRenderer* body = nullptr;
};

TEST_F(DeathFadeTest, AHitGreysTheAgentOnScreen) {
  // Must come before TorsoOnScreen, which dereferences the renderer.
  if (!offscreen) GTEST_SKIP() << "no off-screen OpenGL here";
  const Color suit = body->GetSharedMaterial()->GetColor();
  const std::optional<Color> before = TorsoOnScreen();
  ASSERT_TRUE(before);
  EXPECT_GT(before->r + before->g + before->b, 2.2f) << "the suit is light before the hit";

  const Vector3 eye = Camera::Main(world.GetEngine())->GetTransform().GetPosition();
  player->ApplyDamage();
  // No frame has run since the damage, so the loss has to be pushed within ApplyDamage itself.
  ASSERT_EQ(CommonLazyFacade::_stateMachine()->Count<LoseState>(), 1);
  world.RunFor(0.05);
  EXPECT_TRUE(NearColor(body->GetMaterial().GetColor(), suit, 0.02f)) << "the fade waits its delay";
  // By now 0.85 s have passed since the hit, and the delay and the whole fade must fit into that.
  world.RunFor(0.8);
  for (MeshRenderer* mesh : ComponentQueries::ChildrenGets<MeshRenderer>(player->GetEntity()))
    EXPECT_TRUE(NearColor(mesh->GetMaterial().GetColor(), kDead, 0.01f)) << mesh->GetEntity().GetName();
  // The camera stops following and stays (it shakes a little at the loss).
  EXPECT_LT(glm::distance(Camera::Main(world.GetEngine())->GetTransform().GetPosition(), eye), 1.0f);
  const std::optional<Color> after = TorsoOnScreen();
  ASSERT_TRUE(after);
  // The drawn colour need not equal kDead, so the limits are loose: the channel sum must drop by
  // more than 0.3, and the channels must lie within 0.1 of each other, where those of kDead differ
  // by 0.03.
  EXPECT_LT(after->r + after->g + after->b, before->r + before->g + before->b - 0.3f) << "darker than the suit";
  EXPECT_LT(std::max({after->r, after->g, after->b}) - std::min({after->r, after->g, after->b}), 0.1f) << "and grey";
}

// Reads the material instead of the screen, so it also runs without a renderer. The 1.0 s wait is
// longer than the 0.85 s in which a hit finishes its fade.
TEST_F(DeathFadeTest, AWinLeavesTheAgentAsItWas) {
  const Color suit = body->GetSharedMaterial()->GetColor();
  CommonLazyFacade::_stateMachine()->Push<WinState>();
  world.RunFor(1.0);
  EXPECT_TRUE(NearColor(body->GetMaterial().GetColor(), suit, 0.01f));
}

}  // namespace
}  // namespace pelorin::testing

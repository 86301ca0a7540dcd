// The small helpers of the agent's body and the level: a ragdoll part that never flies apart, dragging
// an object over a surface with the pointer, and walls sized when their file is loaded.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/GameplaySettings.h"
#include "engine/camera/Camera.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "framework/MainCameraMark.h"
#include "player/DragByMouseOnSurface.h"
#include "player/RagdollAntiStretch.h"
#include "player/WallsHelper.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

constexpr float kStep = 0.02f;  // one physics tick a frame

class RagdollAntiStretchTest : public ::testing::Test {
 protected:
  RagdollAntiStretchTest() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->maxPartsVelocity = 5.0f;
    settings->partSlowDownFactor = 0.5f;
    PhysicsWorld::Of(world.GetEngine());
    Physics::SetGravity({0, 0, 0});
    Entity& ragdoll = world.Create("Ragdoll");
    part = &world.Create("Arm", ragdoll);
    part->GetTransform().SetLocalPosition({0, 1, 0.4f});
    body = &part->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    part->AddComponent<RagdollAntiStretch>();
    // Lets the component run once while the part still rests at its joint, {0, 1, 0.4}.
    world.Frame(kStep);
  }
  // The constructor changed the shared settings, so they are dropped here to keep these limits out
  // of later tests.
  ~RagdollAntiStretchTest() override { GameplaySettings::Forget(); }

  TestWorld world;
  GameplaySettings* settings = nullptr;
  Entity* part = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(RagdollAntiStretchTest, APartAboveTheSpeedLimitIsSlowedOnceAPhysicsTickByTheFactor) {
  struct Case {
    const char* name;
    float speed;
    float afterOne, afterTwo;
  } cases[] = {
      {"below the limit", 4.0f, 4.0f, 4.0f},
      {"at the limit", 5.0f, 5.0f, 5.0f},
      {"above it", 8.0f, 4.0f, 4.0f},
      {"far above it", 30.0f, 15.0f, 7.5f},
  };
  // The limit itself is allowed: 5 stays 5. From 8 one tick gives 4, which is under the limit and
  // stays, while 30 becomes 15, is still too fast, and becomes 7.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites the speed left by the case before, which is why the cases can share one body.
    body->SetVelocity({0, 0, c.speed});
    world.Frame(kStep);
    EXPECT_NEAR(glm::length(body->GetVelocity()), c.afterOne, 1e-3f);
    world.Frame(kStep);
    EXPECT_NEAR(glm::length(body->GetVelocity()), c.afterTwo, 1e-3f);
  }
}

TEST_F(RagdollAntiStretchTest, ThePartGoesBackToItsJointAfterEveryFrame) {
  // Unchecked, this would carry the part 0.06 units a frame, far beyond the tolerance of 1e-5.
  body->SetVelocity({0, 3, 0});
  body->SetAngularVelocity({2, 0, 0});
  for (int frame = 0; frame < 5; ++frame) {
    world.Frame(kStep);
    ExpectNear(part->GetTransform().GetLocalPosition(), {0, 1, 0.4f}, 1e-5f);
  }
  // Five frames at 2 radians a second could turn it by 0.2, so the bound of 0.05 leaves room for
  // losses but fails if the rotation is held too.
  EXPECT_GT(glm::angle(part->GetTransform().GetLocalRotation()), 0.05f) << "it may turn";
}

constexpr int kSurfaceLayer = 9;

/// A camera looking down at a floor on the surface layer, and a box with a body to drag over it.
class DragByMouseOnSurfaceTest : public ::testing::Test {
 protected:
  DragByMouseOnSurfaceTest() {
    world.GetEngine().GetInput().SetScreenSize({400, 400});
    PhysicsWorld::Of(world.GetEngine());
    Physics::SetGravity({0, 0, 0});
    Entity& cam = world.Create("Camera");
    cam.AddComponent<MainCameraMark>();
    cam.GetTransform().SetPosition({0, 10, 0});
    // The tiny z offset keeps the view from being exactly parallel to the up axis, where the
    // camera's roll would be undefined.
    cam.GetTransform().LookAt({0, 0, 0.001f});
    camera = &cam.AddComponent<Camera>();
    Entity& floor = world.Create("Floor");
    floor.SetLayer(kSurfaceLayer);
    // Centred on y = 0 and 0.2 thick, so the top that the pointer hits is at y = 0.1.
    floor.AddComponent<BoxCollider>().SetSize({40, 0.2f, 40});
    box = &world.Create("Box");
    box->GetTransform().SetPosition({3, 1, 3});
    body = &box->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    drag = &box->AddComponent<DragByMouseOnSurface>();
    // This is a mask and not a layer number: bit 9 selects the floor alone, so the dragged box
    // cannot count as its own surface.
    drag->_surface = 1u << kSurfaceLayer;
    drag->_offset = {0, 0.5f, 0};
    drag->_originalRotation = {0, 45, 0};
    world.Frame();
  }
  Vector2 ScreenOf(const Vector3& point) const { return Vector2(camera->WorldToScreenPoint(point)); }

  TestWorld world;
  Camera* camera = nullptr;
  Entity* box = nullptr;
  Rigidbody* body = nullptr;
  DragByMouseOnSurface* drag = nullptr;
};

TEST_F(DragByMouseOnSurfaceTest, WhileHeldTheObjectRidesTheSurfaceUnderThePointerAndLetsGoOnRelease) {
  world.PointerDown(ScreenOf({0, 0, 0}));
  world.Frame();
  // Called by hand, after the frame in which the input has taken in the press.
  drag->OnClickDown();
  EXPECT_TRUE(drag->IsDragging());
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_NEAR(box->GetTransform().GetEulerAngles().y, 45.0f, 1e-3f);

  world.PointerMove(ScreenOf({2, 0.1f, -1}));
  world.Frame();
  ExpectNear(box->GetTransform().GetPosition(), {2, 0.1f + 0.5f, -1}, 0.05f);

  // The drag ends in the frame of the release, and the body is free again.
  world.PointerUp(ScreenOf({-2, 0.1f, 1}));
  world.Frame();
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
  // The pointer was let go over another point, but the box keeps its last held place: the release
  // frame does not move it.
  ExpectNear(box->GetTransform().GetPosition(), {2, 0.6f, -1}, 0.05f);
}

TEST_F(DragByMouseOnSurfaceTest, NoDragStartsWhenItIsNotAllowedOrTheButtonIsUp) {
  drag->canDrag = false;
  world.PointerDown(ScreenOf({0, 0, 0}));
  world.Frame();
  drag->OnClickDown();
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);

  // A drag started without the button held ends at the next frame, the box where it was.
  drag->canDrag = true;
  world.PointerUp(ScreenOf({0, 0, 0}));
  world.Frame();
  // OnClickDown looks at canDrag but not at the button, so the drag does start here; it is the
  // next frame that finds the button up and ends it.
  drag->OnClickDown();
  EXPECT_TRUE(drag->IsDragging());
  world.Frame();
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::None);
  ExpectNear(box->GetTransform().GetPosition(), {3, 1, 3}, 1e-4f);
}

class WallsHelperTest : public ComponentFileTest {};

TEST_F(WallsHelperTest, AWallGetsItsColliderSizeAndAFlatOneSwitchesItsFirstChildOffWhenLoaded) {
  struct Case {
    const char* name;
    float xScale;
    bool check;
    bool firstChildActive;
  } cases[] = {
      {"flat wall", 0.5f, true, false},
      {"full wall", 1.0f, true, true},
      {"flat wall, not checked", 0.5f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The old world is destroyed before the new one is built. Assigning alone would construct the
    // second while the first still existed.
    world.reset();
    world = std::make_unique<TestWorld>();
    // Doubled braces are literal braces to fmt; only {0}, the x scale, and {1}, the check flag,
    // are filled in. The field keys must keep their exact spelling to be found.
    Load(fmt::format(R"({{"entities": [{{"name": "Wall", "pose": {{"scale": [{0}, 1, 1]}}, "components": [
        {{"type": "Pelorin.BoxCollider", "fields": {{"_size": [1, 1, 1]}}}},
        {{"type": "Qorra.WallsHelper", "fields": {{"_to": [2, 3, 0.5], "_checkForFlatWallss": {1}}}}}],
      "children": [{{"name": "Trim"}}, {{"name": "Light"}}]}}]}})",
                     c.xScale, c.check ? "true" : "false"));
    // The size from _to replaces the loaded {1, 1, 1} in every case, whether or not flat walls are
    // checked for.
    ExpectNear(Get<BoxCollider>("Wall").GetSize(), {2, 3, 0.5f}, 1e-6f);
    EXPECT_EQ(Find("Wall/Trim").IsActiveSelf(), c.firstChildActive);
    EXPECT_TRUE(Find("Wall/Light").IsActiveSelf());
  }
}

}  // namespace
}  // namespace pelorin::testing

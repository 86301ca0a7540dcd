/*
 * Checks that a camera takes the player as its follow target, its look-at target, both or neither,
 * according to two flags. Each scene starts with the camera following another entity, so a field
 * that was left alone can be told from one that was set.
 */
#include "presentation/CameraPlayerAutoFollow.h"

#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class CameraPlayerAutoFollowTest : public ComponentFileTest {
 protected:
  void LoadScene(bool follow, bool lookAt, bool withPlayer) {
    // The comma belongs to the optional text, so the entity list stays valid JSON with or without
    // the player.
    const std::string player = withPlayer ? R"({"name": "Agent", "components": [{"type": "Qorra.Player"}]},)" : "";
    Load(R"({"entities": [)" + player + R"(
      {"name": "Elsewhere"},
      {"name": "Cam", "components": [
        {"type": "Pelorin.VirtualCamera", "fields": {"_follow": "Elsewhere"}},
        {"type": "CameraPlayerAutoFollow", "fields": {"_follow": )" +
         (follow ? "true" : "false") + R"(, "_lookAt": )" + (lookAt ? "true" : "false") + R"(}}]}
    ]})");
    // The component looks for the player as it starts, so the camera can be checked only after
    // this frame.
    world->Frame();
  }
};

TEST_F(CameraPlayerAutoFollowTest, PointsTheCameraAtThePlayerAsItsFlagsSay) {
  struct FlagCase {
    bool follow;
    bool lookAt;
  };
  for (const FlagCase c :
       {FlagCase{true, false}, FlagCase{false, true}, FlagCase{true, true}, FlagCase{false, false}}) {
    // Each flag pair gets a fresh world; otherwise a target set by an earlier pair could pass for
    // the result of this one.
    world.reset();
    world = std::make_unique<TestWorld>();
    LoadScene(c.follow, c.lookAt, true);
    const auto& camera = Get<VirtualCamera>("Cam");
    Transform* agent = &Find("Agent").GetTransform();
    Transform* elsewhere = &Find("Elsewhere").GetTransform();
    EXPECT_EQ(camera.GetFollow().Get(), c.follow ? agent : elsewhere) << c.follow << c.lookAt;
    // The file gives no look-at target, so an unset flag leaves null here, while an unset follow
    // flag leaves Elsewhere.
    EXPECT_EQ(camera.GetLookAt().Get(), c.lookAt ? agent : nullptr) << c.follow << c.lookAt;
  }
}

TEST_F(CameraPlayerAutoFollowTest, WithoutAPlayerTheCameraIsLeftAsItWas) {
  // Both flags are on, so the missing player is the one reason for the camera to keep its old
  // targets.
  LoadScene(true, true, false);
  const auto& camera = Get<VirtualCamera>("Cam");
  EXPECT_EQ(camera.GetFollow().Get(), &Find("Elsewhere").GetTransform());
  EXPECT_FALSE(camera.GetLookAt());
}

}  // namespace
}  // namespace pelorin::testing

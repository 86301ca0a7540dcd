/*
 * Loads small scenes from text, runs one frame so that the components start, and looks at where
 * the entities ended up in the hierarchy. One scene has a camera and covers both ways of placing
 * the child; the other has none and covers the reported error.
 */
#include "presentation/AttachSelfToCameraOnStart.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "support/ComponentFileTest.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class AttachSelfToCameraOnStartTest : public ComponentFileTest {};

TEST_F(AttachSelfToCameraOnStartTest, BecomesAChildOfTheCameraAtItsOriginOrAtTheOffset) {
  // Rain has a world position of its own, (5, 5, 5), so that ending at the camera's origin shows
  // it was dropped. Snow turns the zeroing off and gives an offset instead.
  Load(R"({"entities": [
    {"name": "Main Camera", "pose": {"position": [-20, 3, 7]}, "components": [{"type": "Pelorin.Camera"}]},
    {"name": "Rain", "pose": {"position": [5, 5, 5]}, "components": [{"type": "Qorra.Cameras.AttachSelfToCameraOnStart"}]},
    {"name": "Snow", "components": [{"type": "Qorra.Cameras.AttachSelfToCameraOnStart",
       "fields": {"_isZeroLocalPosition": false, "swift": [0, 2, 10]}}]}
  ]})");
  world->Frame();
  const Transform& camera = Find("Main Camera").GetTransform();
  for (const char* name : {"Rain", "Snow"}) {
    // FindRoot looks at the top level only, so null here together with a hit in FindChild shows a
    // move, not a copy.
    Entity* e = world->ActiveScene().FindRoot(name);
    Transform* child = camera.FindChild(name);
    ASSERT_TRUE(child) << name;
    EXPECT_EQ(e, nullptr) << name << " is no longer at the top";
  }
  ExpectNear(camera.FindChild("Rain")->GetLocalPosition(), {0, 0, 0});
  ExpectNear(camera.FindChild("Snow")->GetLocalPosition(), {0, 2, 10});
  // The offset counts from the camera, which is not rotated: (-20, 3, 7) + (0, 2, 10) = (-20, 5,
  // 17).
  ExpectNear(camera.FindChild("Snow")->GetPosition(), {-20, 5, 17});
}

TEST_F(AttachSelfToCameraOnStartTest, WithoutACameraItStaysAndReports) {
  Load(R"({"entities": [{"name": "Rain", "pose": {"position": [5, 5, 5]},
                          "components": [{"type": "Qorra.Cameras.AttachSelfToCameraOnStart"}]}]})");
  world->Frame();
  ExpectNear(Find("Rain").GetTransform().GetPosition(), {5, 5, 5});
  EXPECT_TRUE(world->Logged(LogLevel::Error, "AttachSelfToCameraOnStart Rain: the scene has no camera to attach to"));
}

}  // namespace
}  // namespace pelorin::testing

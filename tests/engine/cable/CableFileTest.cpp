/*
 * Loads a rope, its anchor and a hanging ball from scene JSON and checks that the links find their
 * bodies and that the rope then behaves. References are checked right after loading, but the
 * rope's length only after a physics step. Saving and reloading must give the same links and the
 * same starting length.
 */
#include <gtest/gtest.h>

#include "engine/cable/Cable.h"
#include "engine/cable/CablePoint.h"
#include "engine/cable/CableShape.h"
#include "engine/physics/Rigidbody.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The cable comes first in the file, so it is enabled before the bodies its links hold.
constexpr const char* kScene = R"({"entities": [
  {"name": "Rope", "components": [{"type": "Pelorin.Cable", "fields": {"_links": [
     {"body": "Anchor", "slack": 0.5},
     {"body": "Ball", "cableSpawnSpeed": -1}]}}]},
  {"name": "Anchor", "pose": {"position": [0, 10, 0]}, "components": [{"type": "Pelorin.CablePoint"}]},
  {"name": "Ball", "pose": {"position": [0, 6, 0]}, "components": [
     {"type": "Pelorin.SphereCollider", "fields": {"_radius": 0.1}},
     {"type": "Pelorin.Rigidbody"},
     {"type": "Pelorin.CableShape", "fields": {"_freezeRotation": false}}]}
]})";

class CableFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // The same `body` field holds a CablePoint in one link and a CableShape in the other, found
  // through the entity's name alone.
  void ExpectLinks() {
    const auto& cable = Get<Cable>("Rope");
    ASSERT_EQ(cable.Links().size(), 2u);
    EXPECT_EQ(cable.GetLink(0).body.Get(), Find("Anchor").GetComponent<CablePoint>());
    EXPECT_EQ(cable.GetLink(1).body.Get(), Find("Ball").GetComponent<CableShape>());
    EXPECT_FLOAT_EQ(cable.GetLink(0).slack, 0.5f);
    EXPECT_FLOAT_EQ(cable.GetLink(1).cableSpawnSpeed, -1.0f);
    EXPECT_FALSE(Get<CableShape>("Ball").GetFreezeRotation());
  }
};

TEST_F(CableFileTest, LinksHoldTheBodiesTheFileNames) {
  Load(kScene);
  ExpectLinks();
}

TEST_F(CableFileTest, ALoadedRopeMeasuresItsLengthOnceItsEndsAreInTheWorld) {
  Load(kScene);
  // The cable is enabled before its bodies exist, so it can't measure its length while loading;
  // the first step does that.
  world->Frame(Time::kFixedDeltaTime);
  const auto& cable = Get<Cable>("Rope");
  ASSERT_EQ(cable.SegmentCount(), 1u);
  // 4 between the ends plus the anchor's slack, less one step of reeling in at 1 unit per second.
  EXPECT_NEAR(cable.GetRestLength(0), 4.5f - Time::kFixedDeltaTime, 1e-4f);
  EXPECT_TRUE(cable.IsSegmentActive(0));
  // With the step above this makes 50 steps, one second, which takes the length from 4.5 to 3.5.
  // The slack sits on one link and the speed on the other, yet both act on the single segment.
  world->Frames(49, Time::kFixedDeltaTime);
  EXPECT_NEAR(cable.GetRestLength(0), 3.5f, 1e-3f) << "a second of reeling in";
  // In free fall the ball would drop about 4.9 in that second and end nearly 9 below the anchor.
  const float distance = glm::length(Find("Ball").GetTransform().GetPosition() - Vector3(0, 10, 0));
  EXPECT_LE(distance, 3.5f * 1.01f) << "the ball hangs on the rope, not falling free";
}

TEST_F(CableFileTest, SavedSceneReadsBackTheSame) {
  Load(kScene);
  SaveAndReload();
  ExpectLinks();
  world->Frame(Time::kFixedDeltaTime);
  // The scene was saved before a step had run, so the reloaded rope measures the same distance
  // from scratch.
  EXPECT_NEAR(Get<Cable>("Rope").GetRestLength(0), 4.5f - Time::kFixedDeltaTime, 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

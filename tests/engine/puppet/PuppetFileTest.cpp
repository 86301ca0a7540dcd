/*
 * Loads a ragdoll and its puppet from scene text and checks that the file's settings and entity
 * paths take effect, and that they survive copying and saving. SceneWith puts extra puppet fields
 * into the shared scene, Load builds it, and RunSeconds steps the physics so that the pose or
 * state can be checked. References obtained from Get or Find belong to the scene loaded at that
 * moment, so the tests fetch them after a load or reload.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/Puppet.h"
#include "engine/puppet/PuppetMuscle.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A three-part ragdoll on ball joints under one root, its puppet following an animated skeleton.
// `$fields` is replaced by extra puppet fields.
constexpr const char* kScene = R"({"entities": [
  {"name": "Ground", "pose": {"position": [0, -0.5, 0]},
   "components": [{"type": "Pelorin.BoxCollider", "fields": {"_size": [40, 1, 40]}}]},
  {"name": "Enemy", "components": [{"type": "Pelorin.Puppet", "fields": {
     "_animatedRoot": "Enemy/Animated", "getUpDelay": 1, "getUpDuration": 0.5 $fields,
     "_muscles": [{"body": "Enemy/Hips", "target": "Enemy/Animated/Hips"},
                  {"body": "Enemy/Torso", "target": "Enemy/Animated/Torso"},
                  {"body": "Enemy/Head", "target": "Enemy/Animated/Head"}]}}],
   "children": [
     {"name": "Animated", "children": [
        {"name": "Hips", "pose": {"position": [0, 1, 0]}},
        {"name": "Torso", "pose": {"position": [0, 1.6, 0]}},
        {"name": "Head", "pose": {"position": [0, 2.2, 0]}}]},
     {"name": "Hips", "pose": {"position": [0, 1, 0]}, "components": [
        {"type": "Pelorin.BoxCollider", "fields": {"_size": [0.4, 0.5, 0.3]}},
        {"type": "Pelorin.Rigidbody", "fields": {"_mass": 5}}]},
     {"name": "Torso", "pose": {"position": [0, 1.6, 0]}, "components": [
        {"type": "Pelorin.BoxCollider", "fields": {"_size": [0.4, 0.5, 0.3]}},
        {"type": "Pelorin.Rigidbody", "fields": {"_mass": 5}},
        {"type": "Pelorin.BallJoint", "fields": {"_anchor": [0, -0.3, 0], "_connected": "Enemy/Hips"}}]},
     {"name": "Head", "pose": {"position": [0, 2.2, 0]}, "components": [
        {"type": "Pelorin.BoxCollider", "fields": {"_size": [0.4, 0.5, 0.3]}},
        {"type": "Pelorin.Rigidbody", "fields": {"_mass": 5}},
        {"type": "Pelorin.BallJoint", "fields": {"_anchor": [0, -0.3, 0], "_connected": "Enemy/Torso"}}]}]}
]})";

// The placeholder sits right after a value, so non-empty fields must start with a comma, as in `,
// "stillSpeed": 0.5`. The 7 is the length of "$fields"; if the scene lost the placeholder, replace
// would throw std::out_of_range.
std::string SceneWith(const std::string& fields) {
  std::string text = kScene;
  text.replace(text.find("$fields"), 7, fields);
  return text;
}

class PuppetFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  void RunSeconds(float seconds) {
    world->Frames(static_cast<int>(seconds / Time::kFixedDeltaTime), Time::kFixedDeltaTime);
  }
  /// A heavy ball flung at the torso from the side.
  void Hit(float speed) {
    // The ball's surface starts 1.6 from the torso's side (2 less the radius 0.2 and the half
    // width 0.2), so at speed 20 it arrives after about 0.08 s. Without gravity it keeps the
    // torso's height on the way.
    Entity& ball = world->Create("ball");
    ball.GetTransform().SetPosition(Vector3(-2, 1.6f, 0));
    ball.AddComponent<SphereCollider>().SetRadius(0.2f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(10.0f);
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(speed, 0, 0));
  }
};

TEST_F(PuppetFileTest, StandsOnTheAnimatedPoseAndFollowsTheRootFromTheFile) {
  Load(SceneWith(""));
  auto& puppet = Get<Puppet>("Enemy");
  EXPECT_EQ(puppet.MuscleCount(), 3u);
  EXPECT_EQ(puppet.GetAnimatedRoot(), &Find("Enemy/Animated").GetTransform());
  EXPECT_FLOAT_EQ(puppet.getUpDelay, 1.0f);
  for (const char* part : {"Enemy/Hips", "Enemy/Torso", "Enemy/Head"}) {
    // The scene text lists no PuppetMuscle, so finding one on a body shows that the puppet added
    // it there and linked it to itself.
    const auto* forwarder = Find(part).GetComponent<PuppetMuscle>();
    ASSERT_NE(forwarder, nullptr) << part;
    EXPECT_EQ(forwarder->GetPuppet(), &puppet);
  }
  RunSeconds(1.0f);
  EXPECT_NEAR(Find("Enemy/Head").GetTransform().GetPosition().y, 2.2f, 0.02f) << "a pinned head does not sag";
  puppet.GetAnimatedRoot()->SetPosition(Vector3(0, 0, 1));
  RunSeconds(0.2f);
  EXPECT_NEAR(Find("Enemy/Hips").GetTransform().GetPosition().z, 1.0f, 0.02f);
}

TEST_F(PuppetFileTest, KnockOutImpulseAndGetUpSwitchComeFromTheFile) {
  struct Case {
    const char* fields;
    PuppetState expected;
  };
  // The same hit is judged against two thresholds: the default one is exceeded, while 100000 is
  // far too high for it.
  for (const Case& c : {Case{"", PuppetState::Unpinned}, Case{R"(, "knockOutImpulse": 100000)", PuppetState::Puppet}}) {
    world.reset();  // the old engine first, so the new one is the current one
    world = std::make_unique<pelorin::testing::TestWorld>();
    // Getting up is switched off so that a knocked-out puppet is still Unpinned after the six
    // seconds, not already back in Puppet.
    Load(SceneWith(std::string(c.fields) + R"(, "_canGetUp": false)"));
    RunSeconds(0.2f);
    Hit(20.0f);
    RunSeconds(6.0f);
    EXPECT_EQ(Get<Puppet>("Enemy").GetState(), c.expected) << c.fields;
  }
}

TEST_F(PuppetFileTest, ACopyDrivesItsOwnRagdoll) {
  Load(SceneWith(""));
  Entity& copy = Instantiate(Find("Enemy"));
  auto* puppet = copy.GetComponent<Puppet>();
  ASSERT_NE(puppet, nullptr);
  ASSERT_EQ(puppet->MuscleCount(), 3u);
  // The search starts from the copy, because the original has children of the same names.
  Transform* hips = copy.GetTransform().FindChild("Hips");
  ASSERT_NE(hips, nullptr);
  const auto forwarders = hips->GetEntity().GetComponents<PuppetMuscle>();
  // The original's bodies already carry forwarders when they are copied. The copied puppet has to
  // take those over, or a body would end up with two.
  ASSERT_EQ(forwarders.size(), 1u) << "copied, not added twice";
  EXPECT_EQ(forwarders[0]->GetPuppet(), puppet);
  // References inside the copied tree must point to the copy's own parts. Otherwise both ragdolls
  // would follow the original's skeleton.
  EXPECT_EQ(puppet->GetAnimatedRoot(), copy.GetTransform().FindChild("Animated"));
}

TEST_F(PuppetFileTest, SavedSceneReadsBackTheSame) {
  Load(SceneWith(R"(, "stillSpeed": 0.5)"));
  SaveAndReload();
  auto& puppet = Get<Puppet>("Enemy");
  EXPECT_EQ(puppet.MuscleCount(), 3u);
  EXPECT_FLOAT_EQ(puppet.stillSpeed, 0.5f);
  // Saving and loading must not leave a second forwarder beside the first.
  EXPECT_EQ(Find("Enemy/Head").GetComponents<PuppetMuscle>().size(), 1u);
  RunSeconds(1.0f);
  EXPECT_NEAR(Find("Enemy/Head").GetTransform().GetPosition().y, 2.2f, 0.02f);
}

}  // namespace
}  // namespace pelorin::testing

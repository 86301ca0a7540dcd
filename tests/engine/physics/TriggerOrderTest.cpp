// Several colliders leaving one trigger in the same step are reported in the order they were made, however
// many objects the program made before them: a run plays the same after another run (a replay checked in
// the same program) as on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"

namespace pelorin::testing {
namespace {

class ExitJournal : public Component {
 public:
  explicit ExitJournal(std::vector<std::string>& journal) : _journal(journal) {}
  void OnTriggerExit(Collider& other) override { _journal.push_back(other.GetEntity().GetName()); }

 private:
  std::vector<std::string>& _journal;
};

std::vector<std::string> ExitOrder(int objectsMadeBefore) {
  // Objects made before the scene move the instance ids the physics keys its pairs by.
  {
    TestWorld before;
    for (int i = 0; i < objectsMadeBefore; ++i) before.Create("filler");
  }
  TestWorld world;
  world.engine.AddModule<PhysicsWorld>(PhysicsLayers());
  std::vector<std::string> journal;
  Entity& zone = world.Create("zone");
  zone.GetTransform().SetPosition(Vector3(0, 5, 0));
  auto& box = zone.AddComponent<BoxCollider>();
  box.SetSize(Vector3(20, 1, 4));
  box.SetTrigger(true);
  zone.AddComponent<ExitJournal>(journal);
  // A row of balls drifts through the zone (awake, so every step looks at them) until the zone is moved
  // away from all of them at once.
  for (int i = 0; i < 8; ++i) {
    Entity& ball = world.Create("ball" + std::to_string(i));
    ball.GetTransform().SetPosition(Vector3(-8.0f + 2.0f * static_cast<float>(i), 5.0f, 0));
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vector3(0, 0, 1.0f));
  }
  world.Frames(10, Time::kFixedDeltaTime);
  EXPECT_TRUE(journal.empty());
  zone.GetTransform().SetPosition(Vector3(0, 50, 0));
  world.Frames(2, Time::kFixedDeltaTime);
  return journal;
}

TEST(TriggerOrderTest, ExitsOfOneStepComeInTheOrderTheCollidersWereMade) {
  const std::vector<std::string> made = {"ball0", "ball1", "ball2", "ball3", "ball4", "ball5", "ball6", "ball7"};
  for (const int before : {0, 1, 3, 7, 13, 29, 101}) {
    SCOPED_TRACE(before);
    EXPECT_EQ(ExitOrder(before), made);
  }
}

}  // namespace
}  // namespace pelorin::testing

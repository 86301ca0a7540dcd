// The shipped enemy templates on a floor under gravity: the patrol enemy walks its loop with its legs
// stepping, is knocked down by a heavy blow, gets up and walks on, and dies of thrown boxes; the shooting
// enemy fires bullets that fly at the agent's way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameplaySettings.h"
#include "enemies/Bullet.h"
#include "enemies/Enemy.h"
#include "enemies/ShootingEnemy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/puppet/Puppet.h"
#include "engine/ui/Canvas.h"
#include "framework/ComponentQueries.h"
#include "grabbables/Weapon.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// The floor is one unit thick and centred at y = -0.5, so its top lies at y = 0, where both
// enemies are placed. Along z it spans -30 to 30, which holds the patrol walk from z = 0 and the
// shooter at z = 20. The names given here are the first part of the paths the tests look up.
constexpr const char* kScene = R"({"entities": [
  {"name": "GameStateMachine", "components": [{"type": "Qorra.Core.GameStateMachine", "fields": {"_startState": "Running"}}]},
  {"name": "Floor", "pose": {"position": [0, -0.5, 0]},
   "components": [{"type": "Pelorin.BoxCollider", "fields": {"_size": [4, 1, 60]}}]},
  {"template": "PatrolEnemy", "name": "Patrol", "pose": {"position": [0, 0, 0]}},
  {"template": "ShootingEnemy", "name": "Shooter", "pose": {"position": [0, 0, 20]}}
]})";

class EnemyTemplatesTest : public ComponentFileTest {
 protected:
  EnemyTemplatesTest() {
    PhysicsWorld::Of(world->GetEngine());
    Load(kScene);
  }
  // Rounds to the nearest whole frame, so a quotient that falls just under a whole number in float
  // does not cost a frame.
  void RunSeconds(float seconds) { world->Frames(static_cast<int>(std::lround(seconds / TestWorld::kFrame))); }
  /// A heavy ball flung at the torso from behind.
  void Knock(const Vector3& at) {
    // The ball starts 1.5 units back along z and flies at 15 units per second, so it covers that
    // gap in about 0.1 s. Without gravity it keeps the height of the aim point, and the mass of 10
    // is what makes the blow heavy.
    Entity& ball = world->Create("Ball");
    ball.GetTransform().SetPosition(at + Vector3(0, 0, -1.5f));
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& body = ball.AddComponent<Rigidbody>();
    body.SetMass(10.0f);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 15});
  }
  Entity& Part(const std::string& name) { return Find("Patrol/" + name); }
};

TEST_F(EnemyTemplatesTest, ThePatrolEnemyWalksItsLoopWithItsLegsStepping) {
  auto& enemy = Get<Enemy>("Patrol");
  ASSERT_NE(enemy.Param(), nullptr);
  const Vector3 pointA = Find("Patrol/Path/PointA").GetTransform().GetPosition();
  float widestStride = 0.0f;
  // The stride is sampled on every frame and its widest value kept, because swinging legs pass
  // each other and a single sample could find them side by side.
  for (int frame = 0; frame < 90; ++frame) {
    world->Frame();
    const float stride = Part("LegL").GetTransform().GetPosition().z - Part("LegR").GetTransform().GetPosition().z;
    widestStride = std::max(widestStride, std::abs(stride));
  }
  EXPECT_EQ(enemy.State(), EnemyState::Move);
  // The pelvis is measured, not the animated root, so this fails if the body lags behind the
  // animation. The 90 frames count as 1.5 seconds.
  const float walked = Part("Pelvis").GetTransform().GetPosition().z;
  EXPECT_NEAR(walked, enemy.Param()->Speed * 1.5f, 0.3f) << "the body walks with its animated root";
  EXPECT_GT(widestStride, 0.2f) << "the legs step";
  EXPECT_GT(Part("Head").GetTransform().GetPosition().y, 1.7f) << "upright";
  RunSeconds(3.0f);
  EXPECT_EQ(enemy.PathPointId(), 1) << "reached " << pointA.z << " and turned";
  EXPECT_FALSE(world->log.Contains(LogLevel::Error, ""));
}

TEST_F(EnemyTemplatesTest, AHardBlowKnocksThePatrolEnemyDownAndItGetsUpAndWalksOn) {
  auto& enemy = Get<Enemy>("Patrol");
  RunSeconds(0.5f);
  Knock(Part("Torso").GetTransform().GetPosition());
  RunSeconds(1.0f);
  EXPECT_EQ(enemy.State(), EnemyState::Fall);
  EXPECT_LT(Part("Head").GetTransform().GetPosition().y, 1.0f) << "it lies on the floor";
  bool gotUp = false;
  // The limit of 600 frames ends the loop for an enemy that never rises, and the assertion after
  // it then fails. GetUp is a passing state, so it is noted while the frames run: reading the
  // state only at the end could not tell a real rise from balance regained some other way.
  for (int frame = 0; frame < 600 && enemy.State() != EnemyState::Move; ++frame) {
    world->Frame();
    gotUp |= enemy.State() == EnemyState::GetUp;
  }
  EXPECT_TRUE(gotUp);
  ASSERT_EQ(enemy.State(), EnemyState::Move);
  RunSeconds(1.0f);
  EXPECT_GT(Part("Head").GetTransform().GetPosition().y, 1.7f) << "standing again";
}

TEST_F(EnemyTemplatesTest, ThrownBoxesKillThePatrolEnemyAndItStaysDown) {
  auto& enemy = Get<Enemy>("Patrol");
  const auto* settings = GameplaySettings::Instance();
  ASSERT_NE(settings, nullptr);
  RunSeconds(0.5f);
  // One box a second, ten at the most, until the enemy is dead. Each starts from where the torso
  // is at that moment, so a body that has walked on or been pushed is still in the line of flight.
  for (int hit = 0; hit < 10 && !enemy.IsDead(); ++hit) {
    Entity& box = world->Create("Box" + std::to_string(hit));
    // Kept inactive while it is put together, so the weapon already has its type when it becomes
    // active.
    box.SetActive(false);
    box.GetTransform().SetPosition(Part("Torso").GetTransform().GetPosition() + Vector3(0, 0.2f, -1.2f));
    box.AddComponent<BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    box.AddComponent<Rigidbody>().SetUseGravity(false);
    box.AddComponent<Weapon>()._type = WeaponType::Box;
    box.SetActive(true);
    box.GetComponent<Rigidbody>()->SetVelocity({0, 0, 12});
    RunSeconds(1.0f);
  }
  ASSERT_TRUE(enemy.IsDead());
  EXPECT_FALSE(Find("Patrol/Animated/HealthBar").GetComponent<Canvas>()->IsEnabled());
  // Six more seconds give a puppet that could still rise the time to do it.
  RunSeconds(6.0f);
  EXPECT_EQ(Get<Puppet>("Patrol").GetState(), PuppetState::Unpinned) << "a dead enemy does not get up";
}

TEST_F(EnemyTemplatesTest, TheShootingEnemyStandsAndFiresTowardsTheWayIn) {
  const Vector3 stood = Find("Shooter/Animated").GetTransform().GetPosition();
  RunSeconds(2.0f);
  const auto bullets = ComponentQueries::Finds<Bullet>();
  ASSERT_FALSE(bullets.empty());
  // The shooter stands at z = 20, so a bullet below 19 is more than a unit away on the side of
  // lower z. Every bullet alive at this moment is checked, the newest included.
  for (Bullet* bullet : bullets) EXPECT_LT(bullet->GetTransform().GetPosition().z, 19.0f);
  // Compared exactly, with no tolerance: firing must not shift the animated root at all.
  EXPECT_EQ(Find("Shooter/Animated").GetTransform().GetPosition(), stood);
  EXPECT_EQ(Get<ShootingEnemy>("Shooter").State(), EnemyState::None);
  EXPECT_FALSE(world->log.Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Drives enemies by hand-fed puppet reports, frames and hits, and checks the state, place, health
 * and display that result. Most tests build an enemy with MakeEnemy, run a frame so that its
 * puppet makes its first report, and then call SetState on the puppet to play a fall or a
 * recovery. A report changes the enemy's state at once, while walking needs frames to pass.
 * Expected numbers come from the constants of the shared scene, such as a speed of 2 and a health
 * of 2.
 */
#include "enemies/Enemy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EnemyScene.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using EnemyTest = EnemyScene;

// The last report alone does not decide the state: Puppet after GetUp gives Move, but Puppet
// straight after Unpinned gives Return. The states are read with no frame in between, so they must
// follow within the SetState call.
TEST_F(EnemyTest, PuppetReportsLeadToEnemyStates) {
  using P = PuppetState;
  using S = EnemyState;
  struct Case {
    const char* name;
    std::vector<P> reports;
    S expected;
  };
  const Case cases[] = {
      {"stands up at start", {}, S::Move},
      {"knocked out", {P::Unpinned}, S::Fall},
      {"getting up", {P::Unpinned, P::GetUp}, S::GetUp},
      {"up again the ordinary way", {P::Unpinned, P::GetUp, P::Puppet}, S::Move},
      {"balance regained without getting up", {P::Unpinned, P::Puppet}, S::Return},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Enemies of earlier cases stay in the same world, so each gets a name of its own. The
    // shooting type keeps them from walking, while their states still follow the puppet.
    EnemyParts p = MakeEnemy("Enemy" + std::to_string(n++), EnemyType::Shooting);
    world.Frame();  // the puppet reports Puppet at its start
    for (P report : c.reports) p.puppet->SetState(report);
    EXPECT_EQ(Of(p).State(), c.expected) << c.name;
  }
}

TEST_F(EnemyTest, ANewEnemyStandsUntilItsPuppetReports) {
  // No frame is run here, so the puppet has not reported yet. The settings hold two Patrol
  // records, with health 2 and 99, and the first must win.
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 5}});
  EXPECT_EQ(Of(p).State(), EnemyState::None);
  EXPECT_TRUE(Of(p).CanApplyDamage());
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), kPatrolHealth) << "the first record of its type";
  EXPECT_EQ(p.detector->Enemy(), &Of(p)) << "the detectors of its body name it";
  ASSERT_EQ(Of(p).CollisionDetectors().size(), 1u);
}

TEST_F(EnemyTest, WalksItsLoopAtItsSpeedTurningTowardsEachNextPointAndWrapsToTheFirst) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 3}, {0, 0, -3}});
  Transform& movable = p.movable->GetTransform();
  world.Frame();
  ASSERT_EQ(Of(p).State(), EnemyState::Move);
  const float z = movable.GetPosition().z;
  EXPECT_NEAR(z, kSpeed * TestWorld::kFrame, 1e-4f) << "one straight step a frame";
  // The animator gets a quarter of the speed: 2 * 0.25 = 0.5.
  EXPECT_FLOAT_EQ(p.animator->GetFloat("Forward"), kSpeed * 0.25f);

  // Within reach of the first point it heads for the second, turning round over the rotate time.
  RunSeconds(1.5f);
  EXPECT_EQ(Of(p).PathPointId(), 1);
  // The turn takes 0.2 s, and the extra 0.1 s makes sure it has ended before the heading is read.
  RunSeconds(kRotateTime + 0.1f);
  ExpectNear(movable.Forward(), {0, 0, -1}, 1e-3f);  // faces the second point, upright
  // The way back is about 6 units, some 3 seconds at speed 2, so 600 frames are ample and only
  // stop a walk that never arrives.
  int frames = 0;
  while (Of(p).PathPointId() != 0 && frames++ < 600) world.Frame();
  EXPECT_EQ(Of(p).PathPointId(), 0) << "after the last point the first comes again";
  // The second point is at z = -3, so the switch to the next one may come up to 0.32 before it.
  EXPECT_LT(movable.GetPosition().z, -2.68f);
  EXPECT_GT(movable.GetPosition().z, -3.0f - 1e-4f) << "a step never overshoots the point";
  RunSeconds(kRotateTime + 0.1f);
  ExpectNear(movable.Forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(EnemyTest, OnePointPathWalksToItAndStaysThere) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 1}});
  // Two seconds at speed 2 would cover 4 units, so ending at z = 1 shows that the last step is cut
  // to the distance left. The index after the only point wraps to 0 again.
  RunSeconds(2.0f);
  ExpectNear(p.movable->GetTransform().GetPosition(), {0, 0, 1}, 1e-4f);
  EXPECT_EQ(Of(p).PathPointId(), 0);
  EXPECT_EQ(Of(p).State(), EnemyState::Move);
  EXPECT_NEAR(p.movable->GetTransform().GetEulerAngles().y, 0.0f, 1e-3f)
      << "standing on the point, it keeps its heading";
}

TEST_F(EnemyTest, AfterAFallWithoutGettingUpItWalksBackToWhereItFellThenGoesOn) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 10}});
  RunSeconds(1.0f);
  const Vector3 fell = p.movable->GetTransform().GetPosition();
  p.puppet->SetState(PuppetState::Unpinned);
  // The fall point is stored when the report comes in, before another frame runs.
  ExpectNear(Of(p).LastPosition(), fell, 1e-5f);
  RunSeconds(1.0f);
  ExpectNear(p.movable->GetTransform().GetPosition(), fell, 1e-5f);  // a fallen enemy does not walk
  // Meanwhile something moved the body away; balance comes back without getting up.
  p.movable->GetTransform().SetPosition(fell + Vector3(0, 0, -1));
  p.puppet->SetState(PuppetState::Puppet);
  EXPECT_EQ(Of(p).State(), EnemyState::Return);
  // The missing unit takes about 0.5 s at speed 2, which leaves the rest of the second for the
  // change from Return to Move.
  RunSeconds(1.0f);
  EXPECT_EQ(Of(p).State(), EnemyState::Move) << "back at the fall point it walks its loop again";
  EXPECT_GT(p.movable->GetTransform().GetPosition().z, fell.z - 0.32f);
}

TEST_F(EnemyTest, OnlyAPatrolEnemyWithAPathAndParametersWalks) {
  // The shooting record is the last in the list, so this removes that one and keeps both patrol
  // records.
  settings->EnemyParams.pop_back();  // no record for shooting enemies any more
  struct Case {
    const char* name;
    EnemyType type;
    std::vector<Vector3> path;
  };
  const Case cases[] = {
      {"a shooting-type Enemy", EnemyType::Shooting, {{0, 0, 5}}},
      {"no path", EnemyType::Patrol, {}},
      {"no type", EnemyType::None, {{0, 0, 5}}},
  };
  // The number goes into the name, and the log checks below expect Enemy0 and Enemy2, so the order
  // of the cases matters.
  int n = 0;
  for (const Case& c : cases) {
    EnemyParts p = MakeEnemy("Enemy" + std::to_string(n++), c.type, c.path);
    RunSeconds(1.0f);
    SCOPED_TRACE(c.name);
    ExpectNear(p.movable->GetTransform().GetPosition(), {0, 0, 0}, 1e-6f);
  }
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Can`t find param of type Shooting for Enemy0"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Can`t find param of type None for Enemy2"));
}

TEST_F(EnemyTest, AnEnemyWithNothingWiredStandsAndTakesHitsWithoutFailing) {
  Entity& e = world.Create("Bare");
  e.SetActive(false);
  auto& enemy = e.AddComponent<Enemy>();
  // Set while the entity is inactive, so the patrol record can be found once it is activated.
  enemy._type = EnemyType::Patrol;
  e.SetActive(true);
  world.Frames(10);
  // A speed of 10 is 100 when squared, well over the threshold of 4, so the hit counts and health
  // goes from 2 to 1. The contact is handed over directly; the box itself is far above.
  Entity& weapon = MakeWeapon({0, 0, 10});
  enemy.OnContact(ContactWith(weapon));
  world.Frames(10);
  EXPECT_FLOAT_EQ(enemy.CurrentHealth(), kPatrolHealth - kWeaponDamage) << "the hit lands though nothing shows it";
  EXPECT_EQ(enemy.State(), EnemyState::None);
}

TEST_F(EnemyTest, ShootingEnemyNeverMovesWhateverItsPuppetDoes) {
  EnemyParts p = MakeEnemy<ShootingEnemy>("Shooter", EnemyType::Shooting);
  // The sequence holds a fall with balance regained at once and then a rise. The shooting record
  // has speed 5, so standing still is not due to a lack of speed.
  for (PuppetState s : {PuppetState::Unpinned, PuppetState::Puppet, PuppetState::GetUp, PuppetState::Puppet}) {
    p.puppet->SetState(s);
    RunSeconds(0.5f);
  }
  ExpectNear(p.movable->GetTransform().GetPosition(), {0, 0, 0}, 1e-6f);
  EXPECT_EQ(Of<ShootingEnemy>(p).State(), EnemyState::None) << "it does not listen to its puppet";
}

TEST_F(EnemyTest, DeathStopsTheAnimationAndLeavesTheRagdollLimpForGood) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 10}});
  RunSeconds(0.5f);
  // The whole health is taken in one call, without a weapon or a contact.
  Of(p).TakeDamage(kPatrolHealth);
  EXPECT_TRUE(Of(p).IsDead());
  EXPECT_FALSE(p.animator->IsEnabled());
  EXPECT_FALSE(p.puppet->GetCanGetUp());
  // Death itself unpins the puppet; the test sends no report here, yet the enemy ends in Fall.
  EXPECT_EQ(p.puppet->GetState(), PuppetState::Unpinned);
  EXPECT_EQ(Of(p).State(), EnemyState::Fall);
  EXPECT_FALSE(p.canvas->IsEnabled()) << "the bar goes";
  EXPECT_TRUE(p.root->IsActiveSelf()) << "the body stays";
  const Vector3 lying = p.movable->GetTransform().GetPosition();
  RunSeconds(2.0f);
  ExpectNear(p.movable->GetTransform().GetPosition(), lying, 1e-6f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks how an enemy takes damage, shows it on its bar and dies, and how touching the player
 * loses the level. Contacts are handed straight to OnContact instead of coming from physics, so
 * that speed and moment are exact. A hit starts a spell of immunity lasting kImmunity seconds, so
 * a second blow counts only after the world has run past it. The enemies, weapons, agent and state
 * machine come from the EnemyScene fixture.
 */
#include "enemies/EnemyBase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EnemyScene.h"
#include "core/WinState.h"
#include "framework/MainCameraMark.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using EnemyBaseTest = EnemyScene;

TEST_F(EnemyBaseTest, AWeaponHurtsFromASquaredSpeedOfItsThresholdOn) {
  struct Case {
    float speed;
    bool hurts;
  };
  // The limit applies to the squared speed, so its root is the speed right at the limit. At 0.9 of
  // that the square is only 0.81 of the limit and does no harm, while the limit itself already
  // hurts.
  const float threshold = std::sqrt(kVelocityToDamage);
  int n = 0;
  for (const Case& c : {Case{threshold * 0.9f, false}, Case{threshold, true}, Case{threshold * 3.0f, true}}) {
    // A new enemy for each case, so immunity from an earlier hit can't hide the next one.
    EnemyParts p = MakeEnemy("Enemy" + std::to_string(n++), EnemyType::Patrol);
    Entity& weapon = MakeWeapon({0, c.speed, 0});
    Of(p).OnContact(ContactWith(weapon));
    EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), c.hurts ? kPatrolHealth - kWeaponDamage : kPatrolHealth) << c.speed;
  }
}

TEST_F(EnemyBaseTest, AfterAHitItIsImmuneForTheDelayThenHurtsAgain) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol);
  Entity& weapon = MakeWeapon({0, 0, 10});
  Of(p).OnContact(ContactWith(weapon));
  EXPECT_FALSE(Of(p).CanApplyDamage());
  RunSeconds(kImmunity * 0.8f);
  Of(p).OnContact(ContactWith(weapon));
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), kPatrolHealth - kWeaponDamage) << "a second hit while immune";
  // Together with the first run this makes 1.2 times the immunity, so the third contact counts.
  RunSeconds(kImmunity * 0.4f);
  EXPECT_TRUE(Of(p).CanApplyDamage());
  Of(p).OnContact(ContactWith(weapon));
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), kPatrolHealth - 2 * kWeaponDamage);
}

// The immunity has to run out while the entity is inactive; a timer that stopped with it would
// leave the enemy immune on its return.
TEST_F(EnemyBaseTest, ImmunityEndsEvenIfTheEnemyWasSwitchedOffMeanwhile) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol);
  Of(p).TakeDamage(kWeaponDamage);
  p.root->SetActive(false);
  RunSeconds(kImmunity * 1.5f);
  p.root->SetActive(true);
  EXPECT_TRUE(Of(p).CanApplyDamage());
}

TEST_F(EnemyBaseTest, AHitUpdatesTheBarAndFlashesItsFillWhiteAndBack) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol);
  const Color green = p.fill->GetColor();
  Of(p).TakeDamage(0.5f);
  EXPECT_FLOAT_EQ(p.bar->GetValue(), (kPatrolHealth - 0.5f) / kPatrolHealth);
  // The flash takes 0.5 s in all: white at 0.25 s, and back to the fill's first colour by 0.55 s.
  RunSeconds(0.25f);
  EXPECT_NEAR(p.fill->GetColor().g, 1.0f, 0.05f);
  EXPECT_NEAR(p.fill->GetColor().r, 1.0f, 0.05f) << "white at the half";
  RunSeconds(0.3f);
  EXPECT_NEAR(p.fill->GetColor().r, green.r, 1e-4f);
  EXPECT_NEAR(p.fill->GetColor().b, green.b, 1e-4f);
}

TEST_F(EnemyBaseTest, AHitThatTakesTheHealthToExactlyZeroKillsOnceAndForGood) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol);
  Of(p).TakeDamage(kPatrolHealth / 2);
  // Waits out the immunity from the first half, or the second blow would be ignored.
  RunSeconds(kImmunity * 1.2f);
  Of(p).TakeDamage(kPatrolHealth / 2);
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), 0.0f);
  EXPECT_TRUE(Of(p).IsDead());
  EXPECT_FALSE(p.canvas->IsEnabled());
  EXPECT_FLOAT_EQ(p.bar->GetValue(), 0.0f);
  // Runs past the time at which an ordinary immunity would end, to show that death is not undone
  // by it.
  RunSeconds(kImmunity * 2);
  EXPECT_FALSE(Of(p).CanApplyDamage()) << "immune for good";
  // A later blow, from whatever calls it, neither hurts nor kills again.
  p.canvas->SetEnabled(true);
  Of(p).TakeDamage(kPatrolHealth);
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), 0.0f);
  EXPECT_TRUE(p.canvas->IsEnabled());
}

TEST_F(EnemyBaseTest, AnEnemyWithoutParametersLogsOnceAndTakesNoDamage) {
  // Cleared before the enemy is made, because the parameters are looked up at its creation.
  settings->EnemyParams.clear();
  EnemyParts p = MakeEnemy("Lonely", EnemyType::Patrol);
  EXPECT_EQ(world.LogCount(LogLevel::Error, "Can`t find param of type Patrol for Lonely"), 1);
  Of(p).OnContact(ContactWith(MakeWeapon({0, 0, 10})));
  world.Frames(3);
  // Health stays at 0 without parameters, yet this is not death: the enemy was never hurt, and its
  // bar stays full.
  EXPECT_FLOAT_EQ(Of(p).CurrentHealth(), 0.0f);
  EXPECT_FALSE(Of(p).IsDead());
  EXPECT_FLOAT_EQ(p.bar->GetValue(), 1.0f);
  EXPECT_EQ(world.LogCount(LogLevel::Error, "Can`t find param of type Patrol for Lonely"), 1)
      << "logged at creation only";
}

TEST_F(EnemyBaseTest, TouchingThePlayerLosesTheLevelUnlessTheGameIsFinished) {
  struct Case {
    const char* name;
    int layer;
    bool winFirst;
    int loses;
  };
  const Case cases[] = {
      {"the player's collider", kPlayerLayer, false, 1},
      {"a mark off the player layer", 0, false, 0},
      {"after the win", kPlayerLayer, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyParts p = MakeEnemy(std::string("Enemy") + c.name, EnemyType::Patrol);
    agent->SetLayer(c.layer);
    // The cases share one machine, so the losses are counted as a difference.
    const int before = machine->Count<LoseState>();
    if (c.winFirst && !machine->IsGameFinished()) machine->Push<WinState>();
    p.detector->OnContact(ContactWith(*agent));
    EXPECT_EQ(machine->Count<LoseState>() - before, c.loses);
  }
}

// Death ends the damage but not the detector, which still reports the player's touch.
TEST_F(EnemyBaseTest, ADeadEnemyStillCostsThePlayerTheLevel) {
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol);
  Of(p).TakeDamage(kPatrolHealth);
  p.detector->OnContact(ContactWith(*agent));
  EXPECT_EQ(machine->Count<LoseState>(), 1);
}

TEST_F(EnemyBaseTest, ADetectorOnTheEnemysOwnEntityDoesNotCountItsTouchTwice) {
  Entity& root = world.Create("Enemy");
  root.SetActive(false);
  auto& own = root.AddComponent<CollisionDetector>();
  auto& enemy = root.AddComponent<Enemy>();
  enemy._type = EnemyType::Patrol;
  // The detector was added before the enemy, but the entity is switched on only when both are
  // there, so it can find its owner.
  root.SetActive(true);
  EXPECT_EQ(own.Enemy(), &enemy) << "its own entity is part of its body";
  // The engine hands a contact on the enemy's own collider to both components of that entity.
  const Contact touch = ContactWith(*agent);
  enemy.OnContact(touch);
  own.OnContact(touch);
  EXPECT_EQ(machine->Count<LoseState>(), 1);
  EXPECT_FALSE(world.log.Contains(LogLevel::Info, "can't go after")) << "the loss is pushed once";
}

// The camera is turned by 90 degrees and looks along +x, so the bar must look along -x. The
// enemy's body is turned to face -z, so a bar that followed the body would fail.
TEST_F(EnemyBaseTest, TheBarTurnsToFaceTheCamera) {
  Entity& cam = world.Create("MainCamera");
  cam.GetTransform().SetPosition({-20, 2, 0});
  cam.GetTransform().SetEulerAngles({0, 90, 0});
  cam.AddComponent<Camera>();
  cam.AddComponent<MainCameraMark>();
  EnemyParts p = MakeEnemy("Enemy", EnemyType::Patrol, {{0, 0, 5}});
  p.movable->GetTransform().SetEulerAngles({0, 180, 0});
  world.Frame();
  ExpectNear(p.canvas->GetTransform().Forward(), -cam.GetTransform().Forward(), 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

#include "grabbables/Weapon.h"

#include "GrabbableScene.h"
#include "engine/core/Engine.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class WeaponTest : public GrabbableScene {
 protected:
  static int LayerOfSkin(const Weapon& w) { return w.GetTransform().GetChild(0).GetEntity().GetLayer(); }
};

TEST_F(WeaponTest, TakesTheFirstTuningRecordOfItsTypeAndItsBody) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  ASSERT_NE(weapon.Param(), nullptr);
  EXPECT_EQ(weapon.Param()->DropForce, 400.0f);
  EXPECT_EQ(weapon.Body(), weapon.GetEntity().GetComponent<Rigidbody>());
  // A copy: reloading the settings under a live weapon leaves it usable.
  GameplaySettings::Forget();
  EXPECT_EQ(weapon.Param()->OffCollisionTime, kOffCollisionTime);
}

TEST_F(WeaponTest, LayersAndStateOverTakeAndTheDropPhase) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  int takes = 0, drops = 0;
  weapon.OnTake.Add([&] { ++takes; });
  weapon.OnDrop.Add([&] {
    ++drops;
    // OnDrop is heard back on the hook-target layer.
    EXPECT_EQ(weapon.GetEntity().GetLayer(), kHookLayer);
  });
  EXPECT_EQ(weapon.GetEntity().GetLayer(), kHookLayer);
  EXPECT_EQ(weapon.State(), WeaponState::None);

  weapon.Take();
  EXPECT_EQ(takes, 1);
  EXPECT_EQ(weapon.State(), WeaponState::Take);
  EXPECT_EQ(weapon.GetEntity().GetLayer(), kTempLayer);
  EXPECT_EQ(LayerOfSkin(weapon), kTempLayer);

  weapon.Drop();
  // The drop phase lasts OffCollisionTime seconds of scaled time; the weapon keeps the temporary layer
  // and the state Take until then.
  world.RunFor(kOffCollisionTime - 0.1);
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(weapon.State(), WeaponState::Take);
  EXPECT_EQ(LayerOfSkin(weapon), kTempLayer);
  world.RunFor(0.15);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(weapon.State(), WeaponState::Drop);
  EXPECT_EQ(LayerOfSkin(weapon), kHookLayer);

  // A dropped weapon can be taken again.
  weapon.Take();
  EXPECT_EQ(weapon.State(), WeaponState::Take);
  EXPECT_EQ(takes, 2);
}

TEST_F(WeaponTest, TheDropPhaseFollowsScaledTime) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  world.GetEngine().GetTime().SetTimeScale(0.5f);
  weapon.Take();
  weapon.Drop();
  world.RunFor(kOffCollisionTime + 0.1);
  EXPECT_EQ(weapon.State(), WeaponState::Take);
  world.RunFor(kOffCollisionTime);
  EXPECT_EQ(weapon.State(), WeaponState::Drop);
}

TEST_F(WeaponTest, AWeaponDestroyedInItsDropPhaseEndsQuietly) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  bool dropped = false;
  weapon.OnDrop.Add([&] { dropped = true; });
  weapon.Take();
  weapon.Drop();
  world.Frame();
  world.GetEngine().Destroy(weapon.GetEntity());
  world.RunFor(kOffCollisionTime + 0.2);
  EXPECT_FALSE(dropped);
  for (const auto& line : world.log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// Switching the weapon or its entity off, before or during the throw's drop phase, must not cancel the
// phase: the weapon would keep the temporary layer for good and its enemy would never count as killed.
TEST_F(WeaponTest, TheDropPhaseEndsOnTimeThoughTheWeaponIsSwitchedOff) {
  enum class Off { ComponentBeforeDrop, ComponentDuring, EntityBeforeDrop, EntityDuring };
  struct Case {
    const char* name;
    Off off;
  };
  const Case cases[] = {{"component before Drop", Off::ComponentBeforeDrop},
                        {"component during the phase", Off::ComponentDuring},
                        {"entity before Drop", Off::EntityBeforeDrop},
                        {"entity during the phase", Off::EntityDuring}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.log.Clear();
    Weapon& weapon = MakeWeapon(std::string("Crate ") + c.name, {0, 0, 0});
    int drops = 0;
    weapon.OnDrop.Add([&] { ++drops; });
    auto switchOff = [&] {
      if (c.off == Off::ComponentBeforeDrop || c.off == Off::ComponentDuring) weapon.SetEnabled(false);
      else weapon.GetEntity().SetActive(false);
    };
    weapon.Take();
    if (c.off == Off::ComponentBeforeDrop || c.off == Off::EntityBeforeDrop) switchOff();
    weapon.Drop();
    world.RunFor(kOffCollisionTime / 2);
    if (c.off == Off::ComponentDuring || c.off == Off::EntityDuring) switchOff();
    world.RunFor(kOffCollisionTime / 2 - 0.1);
    EXPECT_EQ(drops, 0) << "not before its time";
    EXPECT_EQ(LayerOfSkin(weapon), kTempLayer);
    world.RunFor(0.15);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(weapon.State(), WeaponState::Drop);
    EXPECT_EQ(weapon.GetEntity().GetLayer(), kHookLayer);
    EXPECT_EQ(LayerOfSkin(weapon), kHookLayer);
    world.RunFor(kOffCollisionTime);
    EXPECT_EQ(drops, 1) << "raised once";
    for (const auto& line : world.log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    world.GetEngine().DestroyNow(weapon.GetEntity());
  }
}

TEST_F(WeaponTest, AWeaponWithoutATuningRecordIsALevelSetupError) {
  settings->WeaponParams.clear();
  Weapon& weapon = MakeWeapon("Stray", {0, 0, 0});
  EXPECT_EQ(weapon.Param(), nullptr);
  bool dropped = false;
  weapon.OnDrop.Add([&] { dropped = true; });
  weapon.Take();
  weapon.Drop();
  world.RunFor(1.0);
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(world.Logged(LogLevel::Error,
                           "The weapon Stray has no tuning record for its type 1 in GameplaySettings.WeaponParams"));
}

TEST_F(WeaponTest, SetPhysicFreezesOrFreesTheBodyAndClearsBlock) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  weapon._block = true;
  // Taking and dropping leave an editor-set Block alone; only SetPhysic clears it.
  weapon.Take();
  EXPECT_TRUE(weapon.Block());
  weapon.SetPhysic(false);
  EXPECT_FALSE(weapon.Block());
  EXPECT_TRUE(weapon.Body()->IsKinematic());
  weapon.SetBlock(true);
  weapon.SetPhysic(true);
  EXPECT_FALSE(weapon.Block());
  EXPECT_FALSE(weapon.Body()->IsKinematic());
}

TEST_F(WeaponTest, BreakIntoPiecesBlowsThePiecesApartByImpactSpeed) {
  Weapon& weapon = MakeWeapon("Crate", {0, 0, 0});
  Entity& dust = MakeDust(weapon.GetEntity(), 3);
  ParticleSystem& effect = MakeEffect(weapon.GetEntity());
  weapon._dust = Ref<Entity>(&dust);
  weapon._destroyEffect = Ref<ParticleSystem>(&effect);
  // Speed 10 is the middle of the input range: a force of 150.
  weapon._weaponVelocityToExplosiveForce = {{0, 20}, {100, 200}};
  weapon.Body()->SetVelocity({0, 10, 0});
  world.Frame();

  Ref<Entity> weaponRef(&weapon.GetEntity());
  std::vector<Ref<Entity>> pieces;
  for (Transform* t : dust.GetTransform().Children()) pieces.emplace_back(&t->GetEntity());
  Ref<ParticleSystem> effectRef(&effect);
  weapon.BreakIntoPieces();
  world.Frames(2);

  EXPECT_FALSE(weaponRef);
  EXPECT_EQ(dust.GetTransform().GetParent(), nullptr);
  EXPECT_TRUE(dust.IsActiveInHierarchy());
  EXPECT_TRUE(effectRef->IsPlaying());
  EXPECT_EQ(effectRef->GetTransform().GetParent(), nullptr);
  // The outer pieces fly away from the centre; the one on it is only lifted, if at all.
  const Vector3 first = pieces[0]->GetComponent<Rigidbody>()->GetVelocity();
  const Vector3 last = pieces[2]->GetComponent<Rigidbody>()->GetVelocity();
  EXPECT_LT(first.z, -0.1f);
  EXPECT_GT(last.z, 0.1f);

  // Pieces live partDestroyTime seconds, the effect ParticleDestrpyDelay.
  world.RunFor(settings->partDestroyTime - 0.1);
  for (const auto& piece : pieces) EXPECT_TRUE(piece);
  world.RunFor(0.2);
  for (const auto& piece : pieces) EXPECT_FALSE(piece);
  EXPECT_TRUE(effectRef);
  world.RunFor(settings->ParticleDestrpyDelay - settings->partDestroyTime);
  EXPECT_FALSE(effectRef);
}

}  // namespace
}  // namespace pelorin::testing

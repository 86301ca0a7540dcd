/*
 * Runs a health through damage, healing, death, wrong arguments, asset-based maxima and spawned
 * effects. Activation fills the points, and later calls change them and raise their events before
 * returning, so the tests read the journal and the points straight after each call. Only the
 * destruction of a dead unit waits for the end of the frame, which is why a frame is stepped
 * before looking for the entity.
 */
#include "level/Health.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestResources.h"
#include "engine/core/Failure.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// A health of 10 points on an entity, with every event written into a journal: "P" points changed,
// "H" damaged (hit), "D" died.
class HealthTest : public ::testing::Test {
 protected:
  // Attaches the listeners before activation, so the "P" raised by the first filling is written
  // down too. Tests that compare the journal clear it before their own steps.
  Health& MakeHealth(float maxPoints = 10.0f) {
    Entity& e = world.Create("Unit");
    e.SetActive(false);
    Health& h = e.AddComponent<Health>();
    h._maxPoints = maxPoints;
    h.PointsChanged.Add([this] { journal += "P"; });
    h.Damaged.Add([this] { journal += "H"; });
    // The reference to the health is good here because Died runs before the entity is destroyed.
    h.Died.Add([this, &h] {
      journal += "D";
      // The entity is still there while Died runs; it goes at the end of the frame.
      diedWhileAlive = h.GetEntity().IsAlive();
    });
    e.SetActive(true);
    return h;
  }

  pelorin::testing::TestWorld world;
  std::string journal;
  bool diedWhileAlive = false;
};

struct Step {
  char op;  // 'd' damage, 'h' heal
  float amount;
};

struct SequenceCase {
  const char* name;
  std::vector<Step> steps;
  const char* events;  // after creation's own "P"
  // Not held at zero: 25 damage on 10 points leaves -15.
  float points;
  bool dead;
};

TEST_F(HealthTest, DamageAndHealSequencesRaiseTheirEventsInOrder) {
  // A hit that leaves points gives "PH" and a lethal one "PD", so Damaged is not raised on death.
  // In "hit then kill", 10 less 4 leaves 6 with "PH", then 6 less 6 leaves 0 with "PD". Hits after
  // death add nothing.
  const std::vector<SequenceCase> cases = {
      {"a hit", {{'d', 3}}, "PH", 7, false},
      {"damage equal to the points kills", {{'d', 10}}, "PD", 0, true},
      {"overkill", {{'d', 25}}, "PD", -15, true},
      {"hit then kill", {{'d', 4}, {'d', 6}}, "PHPD", 0, true},
      {"damage after death is ignored", {{'d', 10}, {'d', 1}, {'d', 5}}, "PD", 0, true},
      {"heal on a full health still notifies", {{'h', 5}}, "P", 10, false},
      {"heal after a hit", {{'d', 6}, {'h', 2}}, "PHP", 6, false},
      {"heal is capped at the maximum", {{'d', 6}, {'h', 100}}, "PHP", 10, false},
      {"a tiny remainder survives", {{'d', 9.5f}}, "PH", 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Health& h = MakeHealth();
    ASSERT_EQ(journal, "P") << "creation fills the health";
    journal.clear();
    for (const Step& s : c.steps) {
      if (s.op == 'd') h.ApplyDamage(nullptr, s.amount);
      else h.Heal(s.amount);
    }
    EXPECT_EQ(journal, c.events);
    EXPECT_FLOAT_EQ(h.CurrentPoints(), c.points);
    // Taken before the frame, because a dead unit takes its health with it and h can't be used
    // afterwards.
    Ref<Entity> entity(&h.GetEntity());
    world.Frame();
    EXPECT_EQ(!entity, c.dead) << "the entity is destroyed exactly when the health died";
  }
}

TEST_F(HealthTest, DeathDestroysTheEntityAfterDiedAndRemembersTheAttacker) {
  Health& h = MakeHealth();
  Entity& attacker = world.Create("Attacker");
  Ref<Entity> unit(&h.GetEntity());
  h.ApplyDamage(&attacker, 4);
  EXPECT_EQ(h.LastAttacker(), &attacker);
  // A hit without an attacker replaces the earlier one, so the health reports who dealt the latest
  // hit, even if that is nobody. The 4 and 6 points together use up all 10.
  h.ApplyDamage(nullptr, 6);
  EXPECT_EQ(h.LastAttacker(), nullptr);
  EXPECT_TRUE(diedWhileAlive);
  EXPECT_TRUE(unit) << "destruction waits for the end of the frame";
  world.Frame();
  EXPECT_FALSE(unit);
}

TEST_F(HealthTest, ArgumentFailuresChangeNothing) {
  struct FailureCase {
    const char* name;
    // Lambdas that capture nothing convert to this plain function pointer, which lets the table
    // hold the calls.
    void (*call)(Health&);
    const char* message;
  };
  const std::vector<FailureCase> cases = {
      {"zero damage", [](Health& h) { h.ApplyDamage(nullptr, 0); }, Health::kDamageNotPositive},
      {"negative damage", [](Health& h) { h.ApplyDamage(nullptr, -2); }, Health::kDamageNotPositive},
      {"zero heal", [](Health& h) { h.Heal(0); }, Health::kHealNotPositive},
      {"negative heal", [](Health& h) { h.Heal(-1); }, Health::kHealNotPositive},
      {"zero maximum", [](Health& h) { h.SetMaxPoints(0, true); }, Health::kMaxNotPositive},
      {"negative maximum", [](Health& h) { h.SetMaxPoints(-5, false); }, Health::kMaxNotPositive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Health& h = MakeHealth();
    // Leaves 7 of 10 points, so a refill or a changed maximum would show after the failed call.
    // The journal is cleared next to drop this hit's own events.
    h.ApplyDamage(nullptr, 3);
    journal.clear();
    try {
      c.call(h);
      ADD_FAILURE() << "expected a failure";
    } catch (const Failure& failure) {
      EXPECT_STREQ(failure.what(), c.message);
    }
    EXPECT_EQ(journal, "");
    EXPECT_FLOAT_EQ(h.CurrentPoints(), 7);
    EXPECT_FLOAT_EQ(h.MaxPoints(), 10);
  }
}

TEST_F(HealthTest, SetMaxPointsRefillsOnlyWhenAsked) {
  Health& h = MakeHealth();
  // Without the refill flag only the maximum changes; the current points are neither raised nor
  // cut.
  h.SetMaxPoints(4, false);
  EXPECT_FLOAT_EQ(h.MaxPoints(), 4);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 10) << "points above the new maximum stay";
  journal.clear();
  h.SetMaxPoints(20, true);
  EXPECT_EQ(journal, "P");
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 20);
}

TEST_F(HealthTest, DataModeTakesTheMaximumFromTheAssetButHealsUpToItsOwnField) {
  Entity& e = world.Create("Unit");
  e.SetActive(false);
  Health& h = e.AddComponent<Health>();
  // The field and the asset get different maxima, 5 and 20, so the checks can tell which of them
  // was used.
  h._maxPoints = 5;
  h.isHealthDataMode = true;
  auto data = std::make_shared<HealthData>();
  data->maxPoints = 20;
  h.SetHealthData(data);
  e.SetActive(true);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 20);
  h.ApplyDamage(nullptr, 18);
  // 20 less 18 leaves 2, and healing by 10 would give 12, but the points stop at the field's 5 and
  // not at the asset's 20.
  h.Heal(10);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 5) << "the healing cap is the component's own field";
  h.SetMaxPoints(50, true);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 20) << "a refill in data mode takes the asset's value";
}

TEST_F(HealthTest, DataModeReadsTheNamedAssetOrFailsWithoutOne) {
  TestResources files;
  files.Write("settings/TankHealth.json", R"({"maxPoints": 40})");
  Entity& e = world.Create("Unit");
  e.SetActive(false);
  Health& h = e.AddComponent<Health>();
  h.isHealthDataMode = true;
  // In data mode a missing asset is a failure; the maximum does not fall back to the component's
  // own field.
  try {
    (void)h.MaxPoints();
    ADD_FAILURE() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), Health::kNoHealthData);
  }
  // The name alone leads to settings/TankHealth.json. It is set before activation, which needs the
  // maximum to fill the points.
  h._healthData = AssetRef<HealthData>("TankHealth");
  e.SetActive(true);
  EXPECT_FLOAT_EQ(h.MaxPoints(), 40);
  EXPECT_FLOAT_EQ(h.CurrentPoints(), 40);
}

TEST_F(HealthTest, HitAndDeathEffectsAreClonedUnparentedAtTheHealthsPose) {
  TestResources files;
  files.Write("templates/Spark.json", R"({"entity": {"name": "Spark"}})");
  files.Write("templates/Blast.json", R"({"entity": {"name": "Blast"}})");
  Entity& holder = world.Create("Holder");
  // The offset parent makes the unit's world position (10, 2, 0) differ from its local (0, 2, 0),
  // so an effect placed by local values would be caught.
  holder.GetTransform().SetPosition({10, 0, 0});
  Entity& e = world.Create("Unit", holder);
  e.GetTransform().SetLocalPosition({0, 2, 0});
  // A quarter turn about y swings forward from +z to +x, the direction expected of the spark.
  e.GetTransform().SetLocalEulerAngles({0, 90, 0});
  e.SetActive(false);
  Health& h = e.AddComponent<Health>();
  h._maxPoints = 10;
  h._hitEffect = TemplateRef("Spark");
  h._deathEffect = TemplateRef("Blast");
  e.SetActive(true);

  // Looks only among the scene's roots, so an effect left attached to the unit would not be found.
  auto roots = [&](const std::string& name) {
    std::vector<Entity*> found;
    for (Entity* root : world.ActiveScene().Roots())
      if (root->GetName() == name) found.push_back(root);
    return found;
  };
  h.ApplyDamage(nullptr, 2);
  h.ApplyDamage(nullptr, 2);
  ASSERT_EQ(roots("Spark").size(), 2u);
  EXPECT_TRUE(roots("Blast").empty());
  const Transform& spark = roots("Spark")[0]->GetTransform();
  EXPECT_EQ(spark.GetParent(), nullptr);
  EXPECT_NEAR(glm::length(spark.GetPosition() - Vector3(10, 2, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(spark.Forward() - Vector3(1, 0, 0)), 0.0f, 1e-4f);

  // The two hits of 2 left 6 points, so this one is exactly lethal.
  h.ApplyDamage(nullptr, 6);
  EXPECT_EQ(roots("Blast").size(), 1u);
  EXPECT_EQ(roots("Spark").size(), 2u) << "the lethal hit spawns only the death effect";
  world.Frame();
  EXPECT_EQ(roots("Blast").size(), 1u) << "the effect outlives the destroyed unit";
}

}  // namespace

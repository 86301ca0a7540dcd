/*
 * Takes a heal bonus through its whole life: picked directly or through a picker's trigger
 * callback, refused on a second direct pick, and removed once its lifetime has run out. The tests
 * call Pick or OnTriggerEnter by hand, so no physics contact is needed, and then advance the
 * world's clock to see which entities are left.
 */
#include "level/Collectable.h"

#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "engine/core/Failure.h"
#include "level/CollectablesPicker.h"
#include "level/Health.h"
#include "level/InstantCureBonus.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Heal bonuses of 3 points, and a picker whose entity may carry a health of 10.
class CollectableTest : public PlayerScene {
 protected:
  InstantCureBonus& MakeBonus(float lifetime = 1.0f) {
    Entity& e = world.Create("Bonus");
    // The entity stays inactive until its fields are set, so activation sees the final values.
    e.SetActive(false);
    e.AddComponent<SphereCollider>().SetRadius(0.3f);
    auto& bonus = e.AddComponent<InstantCureBonus>();
    bonus._healPoints = 3.0f;
    bonus._lifeTimeAfterPick = lifetime;
    e.SetActive(true);
    return bonus;
  }
  CollectablesPicker& MakePicker(bool withHealth) {
    Entity& e = Fixture("Picker", {0, 0, 0}, Vector3(1), true);
    if (withHealth) {
      health = &e.AddComponent<Health>();
      health->_maxPoints = 10.0f;
    }
    auto& picker = e.AddComponent<CollectablesPicker>();
    // The count is never reset, so pickers made in one test add to the same number.
    picker.Picked.Add([this](Entity*) { ++picks; });
    e.SetActive(true);
    return picker;
  }

  Health* health = nullptr;
  int picks = 0;
};

TEST_F(CollectableTest, APickedCollectableCannotBePickedAgain) {
  InstantCureBonus& bonus = MakeBonus();
  bonus.Pick(nullptr);
  try {
    bonus.Pick(nullptr);
    FAIL() << "a second pick went through";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Already picked!");
  }
  EXPECT_TRUE(bonus.IsPicked());
}

TEST_F(CollectableTest, APickedCollectableIsRemovedAfterItsLifetime) {
  struct Case {
    float lifetime;
    double checkedAt;
    bool alive;
  };
  // With a lifetime of 1 the bonus is there at 0.9 s and gone at 1.1 s; 0 removes it within 0.02
  // s, and a negative lifetime still keeps it after 5 s.
  const Case cases[] = {{1.0f, 0.9, true}, {1.0f, 1.1, false}, {0.0f, 0.02, false}, {-1.0f, 5.0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lifetime " << c.lifetime << ", at " << c.checkedAt);
    InstantCureBonus& bonus = MakeBonus(c.lifetime);
    // The Ref reads false once the entity is destroyed; the bonus reference itself must not be
    // used after that.
    Ref<Entity> entity(&bonus.GetEntity());
    bonus.Pick(nullptr);
    world.RunFor(c.checkedAt);
    EXPECT_EQ(static_cast<bool>(entity), c.alive);
    if (entity) world.engine.DestroyNow(*entity);
  }
}

TEST_F(CollectableTest, APickerPicksEachCollectableOnceAndSaysSo) {
  CollectablesPicker& picker = MakePicker(false);
  InstantCureBonus& bonus = MakeBonus();
  Entity* heard = nullptr;
  picker.Picked.Add([&](Entity* e) { heard = e; });
  auto& collider = *bonus.Get<SphereCollider>();
  picker.OnTriggerEnter(collider);
  // A second entry must pass quietly, where a second direct Pick throws, and must not raise Picked
  // again.
  picker.OnTriggerEnter(collider);
  EXPECT_TRUE(bonus.IsPicked());
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(heard, &picker.GetEntity());
  // What carries no collectable is passed over.
  Entity& wall = Fixture("Wall", {0, 3, 0}, Vector3(1), false);
  wall.SetActive(true);
  picker.OnTriggerEnter(*wall.GetComponent<BoxCollider>());
  EXPECT_EQ(picks, 1);
}

TEST_F(CollectableTest, ACureBonusHealsAPickerWithAHealthAndIsRemovedEitherWay) {
  for (const bool withHealth : {true, false}) {
    SCOPED_TRACE(withHealth ? "a picker with a health" : "a picker without one");
    // MakePicker sets this only when a health is asked for, so the second pass would otherwise
    // keep the pointer to the health destroyed with the first picker.
    health = nullptr;
    CollectablesPicker& picker = MakePicker(withHealth);
    if (health) health->ApplyDamage(nullptr, 5.0f);
    InstantCureBonus& bonus = MakeBonus();
    Ref<Entity> bonusEntity(&bonus.GetEntity());
    picker.OnTriggerEnter(*bonus.Get<SphereCollider>());
    EXPECT_TRUE(bonus.IsPicked());
    if (health) {
      // 10 points less 5 damage plus 3 healed gives 8, still under the cap of 10.
      EXPECT_FLOAT_EQ(health->CurrentPoints(), 8.0f);
    }
    world.RunFor(1.1);
    EXPECT_FALSE(bonusEntity);
    world.engine.DestroyNow(picker.GetEntity());
  }
}

}  // namespace
}  // namespace pelorin::testing

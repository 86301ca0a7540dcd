/*
 * Checks that a coin pays its cost into the money value once, whether the player touches it or a
 * picker collects it. A touch goes through OnContact and a pick through Pick, and both end in the
 * coin's destruction. The tests hold Ref handles to the coin and its effect, since these turn
 * empty when the object goes and so show what outlived what.
 */
#include "level/Coin.h"

#include <gtest/gtest.h>

#include "PlayerScene.h"
#include "level/CollectablesPicker.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A coin of 5 with its pick effect under it, standing in the agent's way.
class CoinTest : public PlayerScene {
 protected:
  // The coin is assembled while inactive so that it wakes with its cost and effect in place. A
  // dynamic coin gets a body without gravity and can be sent towards a picker; the other kind
  // waits to be touched.
  Coin& MakeCoin(Vector3 at, bool dynamic) {
    Entity& e = world.Create("Coin");
    e.SetActive(false);
    e.GetTransform().SetPosition(at);
    if (dynamic) e.AddComponent<Rigidbody>().SetUseGravity(false);
    e.AddComponent<SphereCollider>().SetRadius(0.4f);
    Entity& effect = world.Create("PickEffect", e);
    effect.SetActive(false);
    Coin& coin = e.AddComponent<Coin>();
    coin._cost = 5;
    coin._pickEffect = &effect;
    e.SetActive(true);
    return coin;
  }
};

TEST_F(CoinTest, TouchedByThePlayerItPaysOnceAndVanishesLeavingItsEffectPlayingWhereItWas) {
  Prefs().SetInt("Money", 10);
  Ref<Coin> coin(&MakeCoin({0, 0, 2}, false));
  // Taken now, because the effect can no longer be reached through the coin once that is
  // destroyed.
  Ref<Entity> effect = coin->_pickEffect;
  Agent({0, 0, 0}, {0, 0, 6});
  // Stops at the touch or after 60 frames, so a miss ends in the assertion below instead of an
  // endless loop.
  for (int i = 0; i < 60 && coin; ++i) world.Frame();
  ASSERT_FALSE(coin) << "the coin was never touched";
  EXPECT_EQ(db->Money.Value(), 15.0f);
  EXPECT_EQ(Prefs().GetInt("Money"), 15) << "money is saved as it changes";
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsActiveInHierarchy());
  EXPECT_EQ(effect->GetTransform().GetParent(), nullptr);
  EXPECT_NEAR(glm::length(effect->GetTransform().GetPosition() - Vector3(0, 0, 2)), 0.0f, 1e-4f);
}

TEST_F(CoinTest, PickedByAPickerItPaysShowsItsEffectAndGoesAfterItsLifetime) {
  Entity& pickerEntity = Fixture("Picker", {0, 0, 2}, Vector3(1), true);
  auto& picker = pickerEntity.AddComponent<CollectablesPicker>();
  Entity* heard = nullptr;
  picker.Picked.Add([&](Entity* e) { heard = e; });
  pickerEntity.SetActive(true);
  Coin& coin = MakeCoin({0, 0, 0}, true);
  Ref<Entity> coinEntity(&coin.GetEntity());
  Ref<Entity> effect = coin._pickEffect;
  coin.Get<Rigidbody>()->SetVelocity({0, 0, 6});
  for (int i = 0; i < 60 && !coin.IsPicked(); ++i) world.Frame();
  ASSERT_TRUE(coin.IsPicked());
  EXPECT_EQ(heard, &pickerEntity);
  EXPECT_EQ(db->Money.Value(), 5.0f);
  EXPECT_TRUE(effect->IsActiveInHierarchy());
  EXPECT_EQ(effect->GetTransform().GetParent(), &coinEntity->GetTransform()) << "the effect stays with the coin";
  // Brackets a lifetime of about one second: the coin is still there after 0.9 and gone after 1.1.
  // The balance is read again to show that its removal pays nothing more.
  world.RunFor(0.9);
  EXPECT_TRUE(coinEntity);
  world.RunFor(0.2);
  EXPECT_FALSE(coinEntity);
  EXPECT_EQ(db->Money.Value(), 5.0f);
}

TEST_F(CoinTest, ACoinPaysOnceWhicheverWaysItIsTaken) {
  // The agent stands at y = 5 and the coins at y = -5, so physics brings about no touch and the
  // contacts passed by hand are the ones that count.
  Entity& agent = Agent({0, 5, 0});
  Contact touch;
  touch.entity = &agent;
  struct Case {
    const char* what;
    bool pickedFirst;
    int touches;
  };
  const Case cases[] = {
      {"two colliders of the player in one step", false, 2},
      {"touched while a picker's pick waits out its lifetime", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both cases share one world, so the balance is reset for each.
    db->Money.Value(0.0f);
    Coin& coin = MakeCoin({0, -5, 0}, false);
    if (c.pickedFirst) coin.Pick(nullptr);
    // The second contact still uses the coin reference, so a touch must not free the coin before
    // the step is over.
    for (int i = 0; i < c.touches; ++i) coin.OnContact(touch);
    EXPECT_EQ(db->Money.Value(), 5.0f);
    world.Frame();
  }
}

TEST_F(CoinTest, OnlyThePlayerTakesACoinByTouch) {
  Coin& coin = MakeCoin({0, 0, 0}, false);
  Entity& rock = world.Create("Rock");
  Contact touch;
  touch.entity = &rock;
  coin.OnContact(touch);
  world.Frame();
  EXPECT_FALSE(coin.IsPicked());
  EXPECT_TRUE(coin.GetEntity().IsAlive());
  EXPECT_EQ(db->Money.Value(), 0.0f);
}

TEST_F(CoinTest, TheShippedCoinPaysThePlayerRigFlyingThroughItAndHidesAtOnce) {
  Entity& coinEntity = Instantiate("Coin", Vector3(0, 1, 2), Quaternion(1, 0, 0, 0));
  Ref<Entity> coin(&coinEntity);
  Ref<Entity> look(&coinEntity.GetTransform().FindChild("Spin")->GetEntity());
  Rig({0, 1, 0}, {0, 0, 8});
  // Leaves the loop in the frame the money arrives, so the next checks see the coin hidden while
  // its entity still exists.
  for (int i = 0; i < 60 && db->Money.Value() == 0.0f; ++i) world.Frame();
  EXPECT_EQ(db->Money.Value(), 1.0f);
  EXPECT_FALSE(look->IsActiveInHierarchy()) << "a taken coin is no longer seen";
  EXPECT_TRUE(coin->GetTransform().FindChild("PickEffect")->GetEntity().IsActiveInHierarchy());
  world.RunFor(1.1);
  EXPECT_FALSE(coin);
  EXPECT_EQ(db->Money.Value(), 1.0f);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

}  // namespace
}  // namespace pelorin::testing

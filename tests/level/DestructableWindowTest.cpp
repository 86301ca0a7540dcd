/*
 * Sends bodies at a breakable pane and checks that a weapon shatters it while another body is
 * stopped by it. The window reacts through a trigger around the solid pane; on a break the shard
 * group is detached, switched on and blown along the weapon's path, and the window's entity goes.
 * The shards follow after the time given in the settings. Two tests let physics deliver the
 * contact, and the third calls OnTriggerEnter itself to compare blasts under equal conditions.
 */
#include "level/DestructableWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelObjectScene.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// A pane across the play plane at z = `at`: a trigger a little thicker than the solid pane inside it, and
// three switched-off shard bodies in a column.
class DestructableWindowTest : public LevelObjectScene {
 protected:
  // Plain pointers into the scene: once the window has broken, the window pointer must not be
  // followed, and the shards' pointers hold only until their destroy time is up.
  struct Window {
    DestructableWindow* window = nullptr;
    BoxCollider* pane = nullptr;
    Entity* dust = nullptr;
    std::vector<Rigidbody*> shards;
  };

  Window MakeWindow(const std::string& name, const Vector3& at) {
    Window w;
    Entity& root = world.Create(name);
    root.SetActive(false);
    root.GetTransform().SetPosition(at);
    auto& trigger = root.AddComponent<BoxCollider>();
    // The trigger reaches 0.75 to each side of the centre and the pane 0.1, so a body crosses 0.65
    // units of trigger before it can touch the solid part.
    trigger.SetSize({2, 2, 1.5f});
    trigger.SetTrigger(true);
    w.pane = &world.Create("Pane", root).AddComponent<BoxCollider>();
    w.pane->SetSize({2, 2, 0.2f});
    w.dust = &world.Create("Dust", root);
    w.dust->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      Entity& shard = world.Create("Shard" + std::to_string(i), *w.dust);
      // For i = 0, 1, 2 this gives heights of -0.5, 0 and 0.5 around the pane's centre.
      shard.GetTransform().SetLocalPosition({0, 0.5f * static_cast<float>(i) - 0.5f, 0});
      auto& body = shard.AddComponent<Rigidbody>();
      body.SetUseGravity(false);
      shard.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.1f});
      w.shards.push_back(&body);
    }
    w.window = &root.AddComponent<DestructableWindow>();
    w.window->_collider = Ref<Collider>(w.pane);
    w.window->_dust = Ref<Entity>(w.dust);
    w.window->_playerVelocityToExplosiveForce = {{0, 20}, {0, 200}};
    root.SetActive(true);
    return w;
  }

  // Only z is averaged, because the weapons fly along +z. The shard list must not be empty, as its
  // size is the divisor.
  static float MeanShardSpeedZ(const Window& w) {
    float sum = 0.0f;
    for (Rigidbody* shard : w.shards) sum += shard->GetVelocity().z;
    return sum / static_cast<float>(w.shards.size());
  }
};

TEST_F(DestructableWindowTest, AWeaponFlyingInShattersItAwayFromTheWeapon) {
  Window w = MakeWindow("Window", {0, 0, 5});
  // Taken before the break, since the window can't be asked for its entity afterwards.
  Ref<Entity> window(&w.window->GetEntity());
  Rigidbody& weapon = MakeBody("Box", {0, 0, 2}, true);
  weapon.SetVelocity({0, 0, 15});
  world.Frames(20);

  EXPECT_FALSE(window) << "the window is gone";
  EXPECT_TRUE(w.dust->IsActiveSelf());
  // Had the shards stayed children of the window, they would have been destroyed along with it.
  EXPECT_EQ(w.dust->GetTransform().GetParent(), nullptr);
  EXPECT_NEAR(w.dust->GetTransform().GetPosition().z, 5.0f, 1e-4f) << "the shards start where the pane was";
  EXPECT_GT(MeanShardSpeedZ(w), 0.5f) << "blown on, away from the weapon";
  EXPECT_GT(weapon.GetTransform().GetPosition().z, 5.5f) << "the pane no longer blocks";

  // The Refs are gathered while the shards still exist, so their removal can be checked without
  // following dead pointers.
  std::vector<Ref<Entity>> shards;
  for (Rigidbody* shard : w.shards) shards.emplace_back(&shard->GetEntity());
  // The break happened during the 20 frames above, so a full destroy time from here is certain to
  // cover what remains.
  world.RunFor(settings->partDestroyTime);
  for (const auto& shard : shards) EXPECT_FALSE(shard);
}

TEST_F(DestructableWindowTest, AnythingButAWeaponLeavesItWholeAndBlocked) {
  Window w = MakeWindow("Window", {0, 0, 5});
  Rigidbody& agent = MakeBody("Agent", {0, 0, 2}, false, kPlayerLayer);
  agent.SetVelocity({0, 0, 15});
  world.Frames(30);
  EXPECT_TRUE(Ref<DestructableWindow>(w.window));
  EXPECT_FALSE(w.window->IsBroken());
  EXPECT_FALSE(w.pane->IsTrigger());
  EXPECT_FALSE(w.dust->IsActiveSelf());
  EXPECT_LT(agent.GetTransform().GetPosition().z, 5.0f) << "stopped by the pane";
}

TEST_F(DestructableWindowTest, AFasterWeaponBlowsTheShardsHarderAndTwoAtOnceBreakItOnce) {
  Window slow = MakeWindow("Slow", {0, 0, 5});
  // The windows stand 40 units apart in height, which keeps the bodies of one away from the
  // others.
  Window fast = MakeWindow("Fast", {0, 40, 5});
  Window twice = MakeWindow("Twice", {0, 80, 5});
  Rigidbody& slowWeapon = MakeBody("SlowBox", {0, 0, 4}, true);
  slowWeapon.SetVelocity({0, 0, 5});
  Rigidbody& fastWeapon = MakeBody("FastBox", {0, 40, 4}, true);
  fastWeapon.SetVelocity({0, 0, 15});
  Rigidbody& firstWeapon = MakeBody("FirstBox", {0, 80, 4}, true);
  firstWeapon.SetVelocity({0, 0, 15});
  Rigidbody& secondWeapon = MakeBody("SecondBox", {0.6f, 80, 4}, true);
  secondWeapon.SetVelocity({0, 0, 15});

  // Each weapon enters its window's trigger as the same step reports it.
  for (auto [window, weapon] : {std::pair{&slow, &slowWeapon}, std::pair{&fast, &fastWeapon},
                                std::pair{&twice, &firstWeapon}, std::pair{&twice, &secondWeapon}})
    window->window->OnTriggerEnter(*weapon->GetEntity().GetComponent<Collider>());
  world.Frames(2);

  EXPECT_GT(MeanShardSpeedZ(fast), MeanShardSpeedZ(slow) * 1.5f);
  // Two blasts added together would give about twice the fast window's speed, far outside the 25
  // percent allowed here.
  EXPECT_NEAR(MeanShardSpeedZ(twice), MeanShardSpeedZ(fast), MeanShardSpeedZ(fast) * 0.25f)
      << "the second weapon's blast is not added to the first's";
}

}  // namespace
}  // namespace pelorin::testing

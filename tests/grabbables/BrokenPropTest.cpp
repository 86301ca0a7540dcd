/*
 * Breaks a hand-built prop and watches what it leaves behind, once with a player in the scene and
 * once without. The fixture hangs three frozen pieces and a silent effect below the prop; a call
 * to Broke followed by a few frames must remove the prop, set the pieces free and push them apart.
 * The player's position decides which way they fly.
 */
#include "framework/PlayerColliderMark.h"
#include "grabbables/BrokenProp.h"

#include "GrabbableScene.h"
#include "player/Player.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class BrokenPropTest : public GrabbableScene {
 protected:
  BrokenProp& Vase(const Vector3& at) {
    Entity& e = world.Create("Vase");
    e.GetTransform().SetPosition(at);
    e.AddComponent<BoxCollider>();
    e.AddComponent<HookTarget>()._type = HookTargetType::BrokenProp;
    BrokenProp& prop = e.AddComponent<BrokenProp>();
    Entity& dust = MakeDust(e, 3);
    for (Transform* piece : dust.GetTransform().Children())
      piece->GetEntity().GetComponent<Rigidbody>()->SetKinematic(true);
    prop._dust = Ref<Transform>(&dust.GetTransform());
    prop._destroyEffect = Ref<ParticleSystem>(&MakeEffect(e));
    prop._weaponVelocityToExplosiveForce = {{0, 1}, {0, 300}};
    prop._power = 1;
    return prop;
  }
};

TEST_F(BrokenPropTest, ShattersAwayFromThePlayer) {
  // The player is known to props by the collider marks it fills, as on the rig.
  Entity& agent = world.Create("Agent");
  world.Create("Body", agent).AddComponent<PlayerColliderMark>();
  agent.AddComponent<Player>();
  BrokenProp& prop = Vase({0, 0, 6});
  // All handles are taken before Broke, because the prop and its fields are gone three frames
  // later.
  Ref<Entity> vase(&prop.GetEntity());
  Transform& dust = *prop._dust;
  std::vector<Rigidbody*> pieces;
  for (Transform* t : dust.Children()) pieces.push_back(t->GetEntity().GetComponent<Rigidbody>());
  Ref<ParticleSystem> effect(prop._destroyEffect);

  prop.Broke();
  world.Frames(3);
  EXPECT_FALSE(vase);
  EXPECT_EQ(dust.GetParent(), nullptr);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsPlaying());
  // The player stands at the origin, the prop at z = 6: every piece moves on, away from the agent.
  for (Rigidbody* piece : pieces) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_GT(piece->GetVelocity().z, 0.1f);
  }
  // Refs replace the raw pointers here: the pieces are destroyed during the next run, and only a
  // Ref can still be asked whether its entity lives.
  std::vector<Ref<Entity>> alive;
  alive.reserve(pieces.size());
  for (Rigidbody* piece : pieces) alive.emplace_back(&piece->GetEntity());
  world.RunFor(settings->partDestroyTime);
  for (const auto& piece : alive) EXPECT_FALSE(piece);
}

TEST_F(BrokenPropTest, WithoutAPlayerThePiecesBurstFromThePropItself) {
  BrokenProp& prop = Vase({0, 0, 6});
  Transform& dust = *prop._dust;
  // MakeDust spaces pieces 0.2 apart around its own origin, so child 2 lies at z = 6.2 and child 0
  // at 5.8, on opposite sides of the prop's centre at 6.
  Rigidbody* front = dust.GetChild(2).GetEntity().GetComponent<Rigidbody>();
  Rigidbody* back = dust.GetChild(0).GetEntity().GetComponent<Rigidbody>();
  prop.Broke();
  world.Frames(3);
  EXPECT_GT(front->GetVelocity().z, 0.1f);
  EXPECT_LT(back->GetVelocity().z, -0.1f);
}

}  // namespace
}  // namespace pelorin::testing

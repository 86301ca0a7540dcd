#include "grabbables/BrokenProp.h"
#include "framework/PlayerColliderMark.h"

#include "GrabbableScene.h"
#include "player/Player.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class BrokenPropTest : public GrabbableScene {
 protected:
  BrokenProp& Vase(const Vector3& at) {
    pelorin::engine::Entity& e = world.Create("Vase");
    e.GetTransform().SetPosition(at);
    e.AddComponent<pelorin::engine::BoxCollider>();
    e.AddComponent<HookTarget>()._type = HookTargetType::BrokenProp;
    BrokenProp& prop = e.AddComponent<BrokenProp>();
    pelorin::engine::Entity& dust = MakeDust(e, 3);
    for (pelorin::engine::Transform* piece : dust.GetTransform().Children())
      piece->GetEntity().GetComponent<pelorin::engine::Rigidbody>()->SetKinematic(true);
    prop._dust = pelorin::engine::Ref<pelorin::engine::Transform>(&dust.GetTransform());
    prop._destroyEffect = pelorin::engine::Ref<pelorin::engine::ParticleSystem>(&MakeEffect(e));
    prop._weaponVelocityToExplosiveForce = {{0, 1}, {0, 300}};
    prop._power = 1;
    return prop;
  }
};

TEST_F(BrokenPropTest, ShattersAwayFromThePlayer) {
  // The player is known to props by the collider marks it fills, as on the rig.
  pelorin::engine::Entity& agent = world.Create("Agent");
  world.Create("Body", agent).AddComponent<PlayerColliderMark>();
  agent.AddComponent<Player>();
  BrokenProp& prop = Vase({0, 0, 6});
  pelorin::engine::Ref<pelorin::engine::Entity> vase(&prop.GetEntity());
  pelorin::engine::Transform& dust = *prop._dust;
  std::vector<pelorin::engine::Rigidbody*> pieces;
  for (pelorin::engine::Transform* t : dust.Children()) pieces.push_back(t->GetEntity().GetComponent<pelorin::engine::Rigidbody>());
  pelorin::engine::Ref<pelorin::engine::ParticleSystem> effect(prop._destroyEffect);

  prop.Broke();
  world.Frames(3);
  EXPECT_FALSE(vase);
  EXPECT_EQ(dust.GetParent(), nullptr);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsPlaying());
  // The player stands at the origin, the prop at z = 6: every piece moves on, away from the agent.
  for (pelorin::engine::Rigidbody* piece : pieces) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_GT(piece->GetVelocity().z, 0.1f);
  }
  std::vector<pelorin::engine::Ref<pelorin::engine::Entity>> alive;
  alive.reserve(pieces.size());
  for (pelorin::engine::Rigidbody* piece : pieces) alive.emplace_back(&piece->GetEntity());
  world.RunFor(settings->partDestroyTime);
  for (const auto& piece : alive) EXPECT_FALSE(piece);
}

TEST_F(BrokenPropTest, WithoutAPlayerThePiecesBurstFromThePropItself) {
  BrokenProp& prop = Vase({0, 0, 6});
  pelorin::engine::Transform& dust = *prop._dust;
  pelorin::engine::Rigidbody* front = dust.GetChild(2).GetEntity().GetComponent<pelorin::engine::Rigidbody>();
  pelorin::engine::Rigidbody* back = dust.GetChild(0).GetEntity().GetComponent<pelorin::engine::Rigidbody>();
  prop.Broke();
  world.Frames(3);
  EXPECT_GT(front->GetVelocity().z, 0.1f);
  EXPECT_LT(back->GetVelocity().z, -0.1f);
}

}  // namespace
}  // namespace pelorin::testing

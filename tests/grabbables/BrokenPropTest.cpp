#include "grabbables/BrokenProp.h"

#include "GrabbableScene.h"
#include "player/Player.h"

namespace GrabbableTests {
namespace {

class BrokenPropTest : public GrabbableScene {
 protected:
  BrokenProp& Vase(const Vector3& at) {
    Pelorin::Entity& e = world.Create("Vase");
    e.GetTransform().SetPosition(at);
    e.AddComponent<Pelorin::BoxCollider>();
    e.AddComponent<Player::HookTarget>()._type = Player::HookTargetType::BrokenProp;
    BrokenProp& prop = e.AddComponent<BrokenProp>();
    Pelorin::Entity& dust = MakeDust(e, 3);
    for (Pelorin::Transform* piece : dust.GetTransform().Children())
      piece->GetEntity().GetComponent<Pelorin::Rigidbody>()->SetKinematic(true);
    prop._dust = Pelorin::Ref<Pelorin::Transform>(&dust.GetTransform());
    prop._destroyEffect = Pelorin::Ref<Pelorin::ParticleSystem>(&MakeEffect(e));
    prop._weaponVelocityToExplosiveForce = {{0, 1}, {0, 300}};
    prop._power = 1;
    return prop;
  }
};

TEST_F(BrokenPropTest, ShattersAwayFromThePlayer) {
  world.Create("Agent").AddComponent<Qorra::Player>();
  BrokenProp& prop = Vase({0, 0, 6});
  Pelorin::Ref<Pelorin::Entity> vase(&prop.GetEntity());
  Pelorin::Transform& dust = *prop._dust;
  std::vector<Pelorin::Rigidbody*> pieces;
  for (Pelorin::Transform* t : dust.Children()) pieces.push_back(t->GetEntity().GetComponent<Pelorin::Rigidbody>());
  Pelorin::Ref<Pelorin::ParticleSystem> effect(prop._destroyEffect);

  prop.Broke();
  world.Frames(3);
  EXPECT_FALSE(vase);
  EXPECT_EQ(dust.GetParent(), nullptr);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->IsPlaying());
  // The player stands at the origin, the prop at z = 6: every piece moves on, away from the agent.
  for (Pelorin::Rigidbody* piece : pieces) {
    EXPECT_FALSE(piece->IsKinematic());
    EXPECT_GT(piece->GetVelocity().z, 0.1f);
  }
  std::vector<Pelorin::Ref<Pelorin::Entity>> alive;
  for (Pelorin::Rigidbody* piece : pieces) alive.emplace_back(&piece->GetEntity());
  world.RunFor(settings->partDestroyTime);
  for (const auto& piece : alive) EXPECT_FALSE(piece);
}

TEST_F(BrokenPropTest, WithoutAPlayerThePiecesBurstFromThePropItself) {
  BrokenProp& prop = Vase({0, 0, 6});
  Pelorin::Transform& dust = *prop._dust;
  Pelorin::Rigidbody* front = dust.GetChild(2).GetEntity().GetComponent<Pelorin::Rigidbody>();
  Pelorin::Rigidbody* back = dust.GetChild(0).GetEntity().GetComponent<Pelorin::Rigidbody>();
  prop.Broke();
  world.Frames(3);
  EXPECT_GT(front->GetVelocity().z, 0.1f);
  EXPECT_LT(back->GetVelocity().z, -0.1f);
}

}  // namespace
}  // namespace GrabbableTests

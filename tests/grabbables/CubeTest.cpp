#include "grabbables/Cube.h"

#include <gtest/gtest.h>

#include "GrabbableScene.h"
#include "core/GameStateMachine.h"
#include "core/HookProp.h"
#include "core/WinState.h"
#include "engine/assets/Instantiate.h"
#include "engine/camera/Camera.h"
#include "framework/PlayerColliderMark.h"
#include "level/Pool.h"
#include "level/PoolType.h"
#include "presentation/ScaleAnimation.h"
#include "support/ExpectVector.h"
#include "support/Testing.h"
#include "ui/FlyingUIIcon.h"
#include "ui/FlyingUIPoolMember.h"
#include "ui/FlyingUISpawner.h"

namespace pelorin::testing {
namespace {

class CubeTest : public GrabbableScene {
 protected:
  Cube& Spawn(const Vector3& at) { return *Instantiate("Cube", at, IdentityRotation()).GetComponent<Cube>(); }

  /// A player unit at a place, known to the level through a collider mark as the rig makes it.
  void PlacePlayer(const Vector3& at) {
    Entity& player = world.Create("Player");
    player.GetTransform().SetPosition(at);
    auto& unit = player.AddComponent<SmartScript>();
    world.Create("Body", player).AddComponent<PlayerColliderMark>().SetPlayer(Ref<Component>(&unit));
  }

  /// The interface's flying coins: a side-on camera, the money icon and a spawner with a pool of one coin.
  Pool& PlaceCoinSpawner() {
    Entity& eye = world.Create("Camera");
    eye.GetTransform().SetPosition({-20, 2, 10});
    eye.GetTransform().SetEulerAngles({0, 90, 0});
    camera = &eye.AddComponent<Camera>();
    world.Create("MoneyIcon").AddComponent<FlyingUIIcon>();
    Entity& e = world.Create("Coins");
    auto type = std::make_shared<PoolType>();
    type->prefab = TemplateRef("FlyingCoin");
    type->size = 1;
    type->lifetime = 2;
    auto& pool = e.AddComponent<Pool>();
    pool.Init(type);
    e.AddComponent<FlyingUISpawner>()._flyingUIPool = &pool;
    return pool;
  }

  Camera* camera = nullptr;
};

TEST_F(CubeTest, JumpsOutSendsOneFlyingCoinAndPlaysItsAnimations) {
  Pool& coins = PlaceCoinSpawner();
  Cube& cube = Spawn({0, 2, 10});
  EXPECT_EQ(coins.QueuedCount(), 1u);
  world.Frame();
  // One coin flies, from where the cube appeared on the screen.
  EXPECT_EQ(coins.QueuedCount(), 0u);
  auto* coin = coins.GetEntity().GetTransform().GetChild(0).GetEntity().GetComponent<FlyingUIPoolMember>();
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->IsMoving());
  const Vector3 onScreen = camera->WorldToScreenPoint({0, 2, 10});
  ASSERT_GT(onScreen.z, 0.0f);
  // (a frame into its flight, eased in: still within a pixel or two of its start)
  ExpectNear(coin->GetTransform().GetPosition(), {onScreen.x, onScreen.y, 0}, 2.0f);
  const Vector3 hop = cube._jump->EndPoint();
  for (float axis : {hop.x, hop.y, hop.z}) {
    EXPECT_GE(axis, -3.0f);
    EXPECT_LE(axis, 3.0f);
  }
  EXPECT_TRUE(cube.GetEntity().GetComponent<ScaleAnimation>()->IsPlaying());
  world.RunFor(1.2);
  // The hop lands where it was aimed, counted from where the cube appeared.
  ExpectNear(cube.GetTransform().GetPosition(), Vector3(0, 2, 10) + hop, 1e-3f);
  EXPECT_EQ(coins.ClonesMade(), 1u);
  EXPECT_FALSE(coin->IsMoving());
  EXPECT_TRUE(world.Logged(LogLevel::Info, "dffjfjdk"));
}

TEST_F(CubeTest, ACubeThatAppearsOnThePlayerIsRemoved) {
  PlacePlayer({0, 1, 0});
  const Ref<Entity> onPlayer(&Spawn({0, 1, 0}).GetEntity());
  const Ref<Entity> aside(&Spawn({0, 1, 0.5f}).GetEntity());
  world.Frames(2);
  EXPECT_FALSE(onPlayer);
  EXPECT_TRUE(aside);
}

TEST_F(CubeTest, AWinBurstsTheCubeWhereItStandsAndOffersHookProp) {
  Cube& cube = Spawn({0, 2, 10});
  world.RunFor(1.0);
  Entity* dust = cube._dust.Get();
  ASSERT_NE(dust, nullptr);
  EXPECT_FALSE(dust->IsActiveSelf());
  const Vector3 at = cube.GetTransform().GetPosition();
  GameStateMachine* machine = cube.StateMachine();
  ASSERT_NE(machine, nullptr);
  machine->Push<WinState>();
  EXPECT_FALSE(cube.GetEntity().IsActiveSelf());
  // The burst is set free of the cube, so it shows although the cube is gone.
  EXPECT_TRUE(dust->IsActiveInHierarchy());
  ExpectNear(dust->GetTransform().GetPosition(), at, 1e-3f);
  EXPECT_TRUE(dust->GetComponent<ParticleSystem>()->IsPlaying());
  EXPECT_EQ(machine->Count<HookProp>(), 1);
}

}  // namespace
}  // namespace pelorin::testing

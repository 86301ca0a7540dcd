#include "player/HookTarget.h"

#include <gtest/gtest.h>

#include "core/GameplaySettings.h"
#include "support/TestWorld.h"

namespace {

constexpr int kHookLayer = 13;

class HookTargetTest : public ::testing::Test {
 protected:
  HookTargetTest() {
    settings = Qorra::Gameplay::GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->HookTargetLayerID = kHookLayer;
  }
  ~HookTargetTest() override { Qorra::Gameplay::GameplaySettings::Forget(); }

  /// An anchor on `layer` with a child and a grandchild on layer 5.
  Pelorin::Entity& Anchor(int layer, bool active = true) {
    Pelorin::Entity& e = world.Create("Anchor");
    e.SetActive(false);
    e.SetLayer(layer);
    Pelorin::Entity& child = world.Create("Ring", e);
    child.SetLayer(5);
    world.Create("Bolt", child).SetLayer(5);
    e.AddComponent<Player::HookTarget>()._type = Player::HookTargetType::Object3D;
    e.SetActive(active);
    return e;
  }
  static int LayerAt(Pelorin::Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity().GetLayer(); }

  Pelorin::Testing::TestWorld world;
  Qorra::Gameplay::GameplaySettings* settings = nullptr;
};

TEST_F(HookTargetTest, MovesItsWholeSubtreeToTheHookTargetLayerWhenCreated) {
  Pelorin::Entity& anchor = Anchor(0);
  EXPECT_EQ(anchor.GetComponent<Player::HookTarget>()->Type(), Player::HookTargetType::Object3D);
  EXPECT_EQ(anchor.GetLayer(), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring"), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring/Bolt"), kHookLayer);
}

TEST_F(HookTargetTest, ValidationMovesItBeforeItIsEverCreated) {
  Pelorin::Entity& anchor = Anchor(2, false);
  anchor.GetComponent<Player::HookTarget>()->OnValidate();
  EXPECT_EQ(anchor.GetLayer(), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring/Bolt"), kHookLayer);
}

TEST_F(HookTargetTest, ATargetAlreadyOnTheLayerLeavesItsChildrenAlone) {
  // Only a target off the layer is moved; children of one already there keep theirs.
  Pelorin::Entity& anchor = Anchor(kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring"), 5);
}

}  // namespace

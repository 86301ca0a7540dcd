/*
 * Checks that a HookTarget moves its own entity and the whole subtree under it to the layer set in
 * GameplaySettings, both on creation and from OnValidate, and that it leaves the children alone
 * when the root is already there. The fixture writes layer 13 into the settings instance, and the
 * Anchor helper builds the three-level tree that each test inspects.
 */
#include "player/HookTarget.h"

#include <gtest/gtest.h>

#include "core/GameplaySettings.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

constexpr int kHookLayer = 13;

class HookTargetTest : public ::testing::Test {
 protected:
  HookTargetTest() {
    settings = GameplaySettings::Instance();
    if (!settings) throw std::runtime_error("the tests need the shipped GameplaySettings asset");
    settings->HookTargetLayerID = kHookLayer;
  }
  ~HookTargetTest() override { GameplaySettings::Forget(); }

  /// An anchor on `layer` with a child and a grandchild on layer 5.
  Entity& Anchor(int layer, bool active = true) {
    Entity& e = world.Create("Anchor");
    // Switched off before the component is added, so creation waits for the last SetActive, when
    // the tree is complete. With `active` false it stays uncreated.
    e.SetActive(false);
    e.SetLayer(layer);
    Entity& child = world.Create("Ring", e);
    child.SetLayer(5);
    world.Create("Bolt", child).SetLayer(5);
    e.AddComponent<HookTarget>()._type = HookTargetType::Object3D;
    e.SetActive(active);
    return e;
  }
  static int LayerAt(Entity& e, const char* path) { return e.GetTransform().FindChild(path)->GetEntity().GetLayer(); }

  pelorin::testing::TestWorld world;
  GameplaySettings* settings = nullptr;
};

TEST_F(HookTargetTest, MovesItsWholeSubtreeToTheHookTargetLayerWhenCreated) {
  Entity& anchor = Anchor(0);
  EXPECT_EQ(anchor.GetComponent<HookTarget>()->Type(), HookTargetType::Object3D);
  EXPECT_EQ(anchor.GetLayer(), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring"), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring/Bolt"), kHookLayer);
}

TEST_F(HookTargetTest, ValidationMovesItBeforeItIsEverCreated) {
  Entity& anchor = Anchor(2, false);
  // Nothing has moved yet, so this call alone takes the root from 2 and Bolt from 5 to 13.
  anchor.GetComponent<HookTarget>()->OnValidate();
  EXPECT_EQ(anchor.GetLayer(), kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring/Bolt"), kHookLayer);
}

TEST_F(HookTargetTest, ATargetAlreadyOnTheLayerLeavesItsChildrenAlone) {
  // Only a target off the layer is moved; children of one already there keep theirs.
  Entity& anchor = Anchor(kHookLayer);
  EXPECT_EQ(LayerAt(anchor, "Ring"), 5);
}

}  // namespace

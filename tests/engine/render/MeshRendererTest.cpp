/*
 * Checks when a renderer shares a material and when it has its own. SetSharedMaterial gives
 * several renderers one material, and GetMaterial splits off a private one at the first call, so
 * colour changes stay with that renderer.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

TEST(MeshRendererTest, OwnMaterialIsMadeOnDemandAndLeavesTheSharedOneAlone) {
  TestWorld world;
  auto shared = std::make_shared<Material>(Color(1, 0, 0));
  auto& a = world.Create("a").AddComponent<MeshRenderer>(PrimitiveType::Box);
  auto& b = world.Create("b").AddComponent<MeshRenderer>(PrimitiveType::Box);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  EXPECT_FALSE(a.HasOwnMaterial());

  Material& own = a.GetMaterial();
  own.SetColor({0.5f, 0.5f, 0.5f});
  EXPECT_TRUE(a.HasOwnMaterial());
  EXPECT_EQ(&a.GetMaterial(), &own) << "the same instance from then on";
  EXPECT_EQ(shared->GetColor(), Color(1, 0, 0));
  EXPECT_EQ(b.GetSharedMaterial()->GetColor(), Color(1, 0, 0));
  // Once an own material exists, the shared getter returns that one too.
  EXPECT_EQ(a.GetSharedMaterial()->GetColor(), Color(0.5f, 0.5f, 0.5f));

  // Fading the alpha makes it see-through.
  own.SetAlpha(0.4f);
  EXPECT_TRUE(own.IsTransparent());
  // Setting a shared material again drops the own one, so `own` must not be used after this line.
  a.SetSharedMaterial(shared);
  EXPECT_FALSE(a.HasOwnMaterial());
}

TEST(MeshRendererTest, OwnMaterialWithoutASharedOneStartsWhite) {
  TestWorld world;
  auto& r = world.Create("a").AddComponent<MeshRenderer>();
  EXPECT_EQ(r.GetMaterial().GetColor(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace pelorin::testing

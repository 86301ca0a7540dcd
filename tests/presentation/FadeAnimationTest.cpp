/*
 * Runs fades to their end and compares the alpha of interface images and mesh materials. Each test
 * builds its entity dormant, adds the graphics and the animation, sets the fields and only then
 * activates it, because activation starts the tween. The fade covers the animation's own entity
 * and its active descendants, except for the graphics of descendants marked to be left out.
 */
#include "presentation/FadeAnimation.h"

#include <gtest/gtest.h>

#include "AnimationTestWorld.h"
#include "engine/core/Failure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/AvoidChildrenFade.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

class FadeAnimationTest : public ::testing::Test {
 protected:
  // Gives a linear fade to zero over half a second. Callers change the returned component further
  // before they activate its entity.
  FadeAnimation& MakeFade(Entity& e) {
    auto& f = e.AddComponent<FadeAnimation>();
    f.to = 0.0f;
    f.duration = 0.5f;
    f._ease = Ease::Linear;
    return f;
  }
  AnimationTestWorld world;
};

// Panel (faded, own graphic)
//   Label (faded)
//   Badge [AvoidChildrenFade] (left alone)
//     Icon (faded: only the marked entity's own graphic is spared)
//   Hidden, inactive (left alone: only active descendants)
// The animation sits on Badge's marked parent chain's top, and a start delay holds every fade.
TEST_F(FadeAnimationTest, FadesAHierarchyExceptMarkedAndInactiveEntities) {
  Entity& panel = world.Dormant("Panel");
  Image& panelImage = panel.AddComponent<Image>();
  Image& label = world.Create("Label", panel).AddComponent<Image>();
  Entity& badge = world.Create("Badge", panel);
  Image& badgeImage = badge.AddComponent<Image>();
  badge.AddComponent<AvoidChildrenFade>();
  Image& icon = world.Create("Icon", badge).AddComponent<Image>();
  Entity& hidden = world.Create("Hidden", panel);
  Image& hiddenImage = hidden.AddComponent<Image>();
  hidden.SetActive(false);
  auto& fade = MakeFade(panel);
  fade.startDelay = 0.3f;
  panel.SetActive(true);

  // Still inside the start delay of 0.3 s. The fade ends at 0.3 + 0.5 = 0.8 s, and the next run
  // goes to 1.25 s.
  world.RunFor(0.25);
  EXPECT_FLOAT_EQ(label.GetAlpha(), 1.0f) << "the side fades wait for the animation's tween";
  EXPECT_FLOAT_EQ(panelImage.GetAlpha(), 1.0f);
  world.RunFor(1.0);
  EXPECT_NEAR(panelImage.GetAlpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(label.GetAlpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(icon.GetAlpha(), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(badgeImage.GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(hiddenImage.GetAlpha(), 1.0f);
}

// The mark spares a graphic only when the fade comes from an ancestor, so here the image fades all
// the same.
TEST_F(FadeAnimationTest, TheAnimationsOwnEntityIsFadedEvenWhenMarked) {
  Entity& e = world.Dormant("Badge");
  Image& image = e.AddComponent<Image>();
  e.AddComponent<AvoidChildrenFade>();
  MakeFade(e);
  e.SetActive(true);
  world.RunFor(0.6);
  EXPECT_NEAR(image.GetAlpha(), 0.0f, 1e-4f);
}

TEST_F(FadeAnimationTest, FromModeStartsAtTheTargetAlphaAndReturns) {
  Entity& e = world.Dormant("Label");
  Image& image = e.AddComponent<Image>();
  image.SetAlpha(0.8f);
  auto& fade = MakeFade(e);
  fade._isFrom = true;
  e.SetActive(true);
  // No frame has run yet: activation itself puts the image at the target alpha, before the tween
  // climbs back to 0.8.
  EXPECT_FLOAT_EQ(image.GetAlpha(), 0.0f);
  world.RunFor(0.6);
  EXPECT_NEAR(image.GetAlpha(), 0.8f, 1e-4f);
}

// The shared material must keep its alpha, since other renderers may use it too. The fade
// therefore works on the renderer's own material.
TEST_F(FadeAnimationTest, ARendererFadesItsOwnMaterialOnly) {
  auto shared = std::make_shared<Material>(Color(1, 0, 0, 1));
  Entity& e = world.Dormant("Ghost");
  auto& renderer = e.AddComponent<MeshRenderer>(PrimitiveType::Box);
  renderer.SetSharedMaterial(shared);
  MakeFade(e).to = 0.25f;
  e.SetActive(true);
  world.RunFor(0.6);
  EXPECT_NEAR(renderer.GetMaterial().GetAlpha(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(shared->GetAlpha(), 1.0f);
}

TEST_F(FadeAnimationTest, NothingToFadeFails) {
  Entity& e = world.Dormant("Empty");
  auto& fade = MakeFade(e);
  // Played by script, the animation does not build its tween on activation, so the failure arises
  // in ReInit, inside the try block.
  fade._playMode = AnimationPlayMode::PlayByScript;
  e.SetActive(true);
  try {
    fade.ReInit(false);
    ADD_FAILURE() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("neither a maskable interface graphic nor a sprite renderer"),
              std::string::npos);
  }
}

}  // namespace

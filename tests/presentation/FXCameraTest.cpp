/*
 * Plays screen effects through a hub and effect cameras, and checks which images and effect pieces
 * are switched on and for how long. At start a camera collects the types of the particle pieces
 * under it, hands its render texture to the images of those types and switches both off. Playing a
 * type turns its image and piece on until its lifetime has passed. The hub picks the camera that
 * supports a type, while a camera can also be asked directly. The last fixture draws the shipped
 * effects offscreen and counts colourful pixels.
 */
#include "presentation/FXCamera.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../engine/render/OffscreenGL.h"
#include "engine/assets/Instantiate.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiSystem.h"
#include "presentation/FXCameraHub.h"
#include "support/ComponentFileTest.h"
#include "support/ScratchResources.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// An effect camera with confetti (one second) and stars (half a second) under it, the interface images
// that show them, and an image of a third type that no camera plays.
class FXCameraTest : public ComponentFileTest {
 protected:
  // The particle pieces are on layer 5, and the culling mask 32 is 1 << 5, so the effect camera
  // draws just that layer. A confetti burst is dead after at most 0.2 + 0.3 = 0.5 s, well inside
  // its type's lifetime of 1 s. The type files are written before Load, which refers to them by
  // name.
  FXCameraTest() {
    resources.Write("settings/Confetti.json", R"({"$type": "FXRenderTextureType", "lifetime": 1})");
    resources.Write("settings/Stars.json", R"({"$type": "FXRenderTextureType", "lifetime": 0.5})");
    resources.Write("settings/Smoke.json", R"({"$type": "FXRenderTextureType", "lifetime": 2})");
    Load(R"({"entities": [
      {"name": "Hub", "components": [{"type": "FXCameraHub"}]},
      {"name": "FX Camera", "pose": {"position": [0, -100, 0]}, "components": [
         {"type": "Pelorin.Camera", "fields": {"_renderTextureSize": [128, 256], "_cullingMask": 32}},
         {"type": "FXCamera"}],
       "children": [
         {"name": "Confetti", "layer": 5, "components": [{"type": "FXRenderTextureParticle", "fields": {"type": "Confetti"}},
            {"type": "Pelorin.ParticleSystem", "fields": {"_duration": 0.2, "_startLifetime": 0.3,
               "_bursts": [{"time": 0, "count": 6}]}}]},
         {"name": "Stars", "layer": 5, "components": [{"type": "FXRenderTextureParticle", "fields": {"type": "Stars"}}]}]},
      {"name": "Confetti Image", "components": [{"type": "Pelorin.RawImage"},
         {"type": "FXRenderTexture", "fields": {"type": "Confetti"}}]},
      {"name": "Stars Image", "active": false, "components": [{"type": "Pelorin.RawImage"},
         {"type": "FXRenderTexture", "fields": {"type": "Stars"}}]},
      {"name": "Smoke Image", "components": [{"type": "Pelorin.RawImage"},
         {"type": "FXRenderTexture", "fields": {"type": "Smoke"}}]}
    ]})");
    // The hub and camera do their setup in this frame; the tests rely on it being done.
    world->Frame();
  }
  FXCamera& Camera() { return Get<FXCamera>("FX Camera"); }
  FXCameraHub& Hub() { return Get<FXCameraHub>("Hub"); }
  bool On(const std::string& path) { return Find(path).IsActiveSelf(); }
  static FXRenderTextureTypeRef Type(const std::string& name) { return FXRenderTextureTypeRef(name); }

  ScratchResources resources;
};

TEST_F(FXCameraTest, AtStartItsImagesShowItsTextureAndEveryPieceIsOff) {
  // The type is written out in full because the fixture's own Camera() method hides the name
  // inside its tests.
  const TexturePtr texture = Get<pelorin::engine::Camera>("FX Camera").GetTargetTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 128);
  EXPECT_EQ(Get<RawImage>("Confetti Image").GetTexture(), texture);
  EXPECT_EQ(Get<RawImage>("Stars Image").GetTexture(), texture) << "an image switched off in the file too";
  EXPECT_FALSE(On("Confetti Image"));
  EXPECT_FALSE(On("FX Camera/Confetti"));
  EXPECT_FALSE(On("FX Camera/Stars"));
  // The types are listed in the order of the camera's children.
  ASSERT_EQ(Camera().SupportedTypes().size(), 2u);
  EXPECT_EQ(Camera().SupportedTypes()[0], Type("Confetti"));
  EXPECT_EQ(Camera().SupportedTypes()[1], Type("Stars"));
  EXPECT_TRUE(Camera().HasType(Type("Stars")));
  EXPECT_FALSE(Camera().HasType(Type("Smoke")));
  EXPECT_TRUE(On("Smoke Image")) << "another camera's image is left alone";
  EXPECT_FALSE(Get<RawImage>("Smoke Image").GetTexture());
}

TEST_F(FXCameraTest, AnEffectShowsForItsLifetimeAndStartsItsParticlesOver) {
  Hub().PlayFX(Type("Confetti"));
  EXPECT_TRUE(world->Logged(LogLevel::Info, "Start"));
  EXPECT_TRUE(On("Confetti Image"));
  EXPECT_TRUE(On("FX Camera/Confetti"));
  EXPECT_FALSE(On("Stars Image"));
  world->Frame();
  EXPECT_GT(Get<ParticleSystem>("FX Camera/Confetti").ParticleCount(), 0);
  // Just under the lifetime of 1 s here; the next step takes the total past it.
  world->RunFor(0.9);
  EXPECT_TRUE(On("Confetti Image"));
  world->RunFor(0.15);
  EXPECT_FALSE(On("Confetti Image"));
  EXPECT_FALSE(On("FX Camera/Confetti"));

  // Played again, the particles burst again from the start of their cycle.
  Camera().PlayFX(Type("Confetti"));
  // The earlier particles died long ago, so a count above zero can come only from a new burst.
  world->Frame();
  EXPECT_TRUE(Get<ParticleSystem>("FX Camera/Confetti").IsPlaying());
  EXPECT_GT(Get<ParticleSystem>("FX Camera/Confetti").ParticleCount(), 0);
}

// At 1.2 s the first start has expired but the second is only 0.6 s old. The last step brings the
// second to 1.1 s. An end timed from the first start would have switched the effect off too early.
TEST_F(FXCameraTest, PlayedAgainWithinItsLifetimeItStaysUntilALifetimeAfterTheLaterStart) {
  Camera().PlayFX(Type("Confetti"));
  world->RunFor(0.6);
  Camera().PlayFX(Type("Confetti"));
  world->RunFor(0.6);
  EXPECT_TRUE(On("Confetti Image")) << "the first start's lifetime is over, the second's is not";
  EXPECT_TRUE(On("FX Camera/Confetti"));
  world->RunFor(0.5);
  EXPECT_FALSE(On("Confetti Image"));
  EXPECT_FALSE(On("FX Camera/Confetti"));
}

TEST_F(FXCameraTest, FailuresNameTheTypeOrTheMissingPiece) {
  // One row for each way of asking for a type that cannot be played. The camera and the hub word
  // their messages differently, so the text also shows which of them refused.
  struct FailureCase {
    const char* what;
    std::function<void()> play;
    std::string message;
  };
  const std::vector<FailureCase> cases = {
      {"camera, unknown type", [&] { Camera().PlayFX(Type("Smoke")); }, "FXCamera does not contain type: Smoke"},
      {"camera, no type", [&] { Camera().PlayFX(Type("")); }, "FXCamera does not contain type: "},
      {"hub, unknown type", [&] { Hub().PlayFX(Type("Smoke")); }, "There is no camera which supports type: Smoke"},
  };
  for (const FailureCase& c : cases) {
    try {
      c.play();
      // ADD_FAILURE records the missing exception without throwing, so the handler below sees only
      // what play threw.
      ADD_FAILURE() << c.what << " did not fail";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.what(), c.message) << c.what;
    }
  }

  // The image is destroyed after the camera has set it up, so the type is still supported but one
  // of its objects is gone.
  world->engine.DestroyNow(Find("Stars Image"));
  try {
    Hub().PlayFX(Type("Stars"));
    ADD_FAILURE() << "a destroyed image did not fail";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), "Some objects of this fx type was not prepared!");
  }
  // The piece is still off, so the check for lost objects comes before anything is switched on.
  EXPECT_FALSE(On("FX Camera/Stars")) << "nothing changes on a failure";
}

TEST_F(FXCameraTest, PlayRandomPlaysOneOfItsTypes) {
  Camera().PlayRandom();
  // Two unequal flags mean that exactly one of the two effects is showing.
  EXPECT_NE(On("Confetti Image"), On("Stars Image"));
  EXPECT_EQ(Camera().LastTimeUsages().size(), 1u);
}

// The second Load adds to the running world, so the images and the first camera are still there.
// Each camera must claim only the images of its own types, and the hub must find the right camera
// for each request.
TEST_F(FXCameraTest, TwoEffectCamerasEachShowTheirOwnTypes) {
  // A second camera for smoke: the first one left the smoke image to it.
  Load(R"({"entities": [
    {"name": "Smoke Camera", "components": [
       {"type": "Pelorin.Camera", "fields": {"_renderTextureSize": [64, 64]}}, {"type": "FXCamera"}],
     "children": [{"name": "Smoke", "components": [{"type": "FXRenderTextureParticle", "fields": {"type": "Smoke"}}]}]}
  ]})");
  world->Frame();
  const TexturePtr smokeTexture = Get<pelorin::engine::Camera>("Smoke Camera").GetTargetTexture();
  ASSERT_TRUE(smokeTexture);
  EXPECT_EQ(Get<RawImage>("Smoke Image").GetTexture(), smokeTexture);
  EXPECT_EQ(Get<RawImage>("Confetti Image").GetTexture(), Get<pelorin::engine::Camera>("FX Camera").GetTargetTexture());

  Hub().PlayFX(Type("Smoke"));
  Hub().PlayFX(Type("Stars"));
  EXPECT_TRUE(On("Smoke Image"));
  EXPECT_TRUE(On("Smoke Camera/Smoke"));
  EXPECT_TRUE(On("Stars Image"));
  EXPECT_TRUE(On("FX Camera/Stars"));
}

// The shipped screen effects drawn for real: the confetti burst that the effect camera draws into its
// texture shows over the sky of an empty screen.
class ScreenEffectsPictureTest : public OffscreenGL {
 protected:
  void SetUp() override {
    OffscreenGL::SetUp();
    // A skip in the base SetUp returns only from that function. Without this check the code below
    // would go on to build a scene with no drawing context.
    if (IsSkipped()) return;
    world.engine.AddModule<UiSystem>();
    SetScreen(270, 480);
    Entity& eye = world.Create("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.AddComponent<Camera>();
    effects = &Instantiate("ScreenEffects");
  }
  // Counts the pixels whose strongest and weakest channels differ by more than 120. A pixel of
  // (250, 40, 60) has a spread of 210 and counts; white, grey and pale sky do not, however bright
  // they are.
  int CountColourful() const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba p = At(x, y);
        n += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 120 ? 1 : 0;
      }
    return n;
  }
  Entity* effects = nullptr;
};

TEST_F(ScreenEffectsPictureTest, TheConfettiShowsOnTheScreenWhilePlayed) {
  Draw();
  // The count before the effect is the baseline, so that the later comparison measures what the
  // burst added.
  const int before = CountColourful();
  EXPECT_LT(before, 50) << "the sky alone";

  effects->GetComponent<FXCameraHub>()->PlayFX(FXRenderTextureTypeRef("ConfettiScreenFX"));
  for (int i = 0; i < 30; ++i) Draw();
  EXPECT_GT(CountColourful(), before + 200) << "the burst is on the screen";
  // Setting this environment variable saves the picture for viewing; the checks do not depend on
  // it.
  if (const char* path = std::getenv("PELORIN_FX_PICTURE")) WritePng(path, pixels, width, height);

  world.RunFor(2.5);
  Draw();
  EXPECT_LT(CountColourful(), 50) << "gone after its lifetime";
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Loads audio sources from scene JSON and checks that their fields, clips and playing state arrive
 * as written. One helper holds the expectations, so a fresh load and a save-and-reload are
 * measured alike. Further tests copy a source and load a scene whose clip doesn't exist.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Coin's volume of 3 lies above the allowed range, and Quiet gives no fields, so it shows the
// defaults.
constexpr const char* kScene = R"({"entities": [
  {"name": "Music", "components": [{"type": "Pelorin.AudioSource", "fields": {
     "_clip": "win", "_loop": true, "_volume": 0.5, "_pitch": 1.25, "_playOnAwake": true}}]},
  {"name": "Coin", "components": [{"type": "Pelorin.AudioSource", "fields": {
     "_clip": "coin", "_playOnAwake": false, "_volume": 3}}]},
  {"name": "Quiet", "components": [{"type": "Pelorin.AudioSource"}]}
]})";

class AudioFileTest : public pelorin::testing::ComponentFileTest {
 protected:
  // A failed ASSERT returns from this helper only; the calling test carries on.
  void ExpectFields() {
    const auto& music = Get<AudioSource>("Music");
    ASSERT_TRUE(music.GetClip());
    EXPECT_EQ(music.GetClip()->GetName(), "win");
    EXPECT_GT(music.GetClip()->Length(), 0.0f);
    EXPECT_TRUE(music.IsLooping());
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music.GetPitch(), 1.25f);
    // Nothing has called Play; loading the scene alone must start this source.
    EXPECT_TRUE(music.IsPlaying()) << "plays on awake";
    const auto& coin = Get<AudioSource>("Coin");
    ASSERT_TRUE(coin.GetClip());
    EXPECT_EQ(coin.GetClipName(), "coin");
    EXPECT_FALSE(coin.IsLooping());
    EXPECT_FALSE(coin.IsPlaying());
    EXPECT_FLOAT_EQ(coin.GetVolume(), 1.0f) << "clamped";
    EXPECT_FALSE(Get<AudioSource>("Quiet").GetClip());
  }
};

TEST_F(AudioFileTest, SourcesPlayTheClipsTheFileNames) {
  Load(kScene);
  ExpectFields();
  // ExpectFields has just found Coin silent, so Play is what starts it.
  auto& coin = Get<AudioSource>("Coin");
  coin.Play();
  EXPECT_TRUE(coin.IsPlaying());
}

TEST_F(AudioFileTest, SavedSceneReadsBackTheSame) {
  Load(kScene);
  SaveAndReload();
  ExpectFields();
}

TEST_F(AudioFileTest, ACopyLoadsTheClipByName) {
  Load(kScene);
  const auto* copy = Instantiate(Find("Coin")).GetComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  // The copy must have a usable clip straight away, without a further load or Play.
  ASSERT_TRUE(copy->GetClip());
  EXPECT_EQ(copy->GetClip()->GetName(), "coin");
}

TEST_F(AudioFileTest, AMissingClipFailsTheLoad) {
  EXPECT_THROW(Load(R"({"entities": [{"name": "Bad", "components": [
                 {"type": "Pelorin.AudioSource", "fields": {"_clip": "no-such-sound"}}]}]})"),
               ContentFailure);
  // The failed load must leave no root behind, not even the entity that holds the bad source.
  EXPECT_TRUE(world->ActiveScene().Roots().empty());
}

}  // namespace
}  // namespace pelorin::testing

#include "presentation/CrossSceneAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// Two scenes that each carry their own looping music player.
class CrossSceneAudioTest : public ::testing::Test {
 protected:
  CrossSceneAudioTest() {
    mixer = &world.engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>());
    const auto music = [](Scene& scene) {
      Entity& e = scene.CreateEntity("Music");
      e.SetActive(false);
      e.AddComponent<AudioSource>();
      auto& player = e.AddComponent<CrossSceneAudio>();
      player.audioResource.name = "HitSounds";
      player.playOnStart = true;
      player.isLooped = true;
      e.SetActive(true);
    };
    world.engine.Scenes().Register("A", music);
    world.engine.Scenes().Register("B", music);
  }
  void Load(const char* scene) {
    world.engine.Scenes().LoadScene(scene);
    world.Frames(2);  // loaded at the end of the first, started in the second
  }

  TestWorld world;
  AudioMixer* mixer = nullptr;
};

TEST_F(CrossSceneAudioTest, ASceneWithItsOwnCopyKeepsTheFirstOnePlaying) {
  Load("A");
  const std::vector<CrossSceneAudio*> before = world.engine.Finds<CrossSceneAudio>();
  ASSERT_EQ(before.size(), 1u);
  const Ref<CrossSceneAudio> first(before.front());
  EXPECT_EQ(&first->GetScene(), &world.engine.Scenes().Persistent());
  ASSERT_TRUE(first->Source()->IsPlaying());

  Load("B");
  Load("A");
  ASSERT_TRUE(first) << "the first player outlives the scenes it was not made in";
  EXPECT_EQ(world.engine.Finds<CrossSceneAudio>(), std::vector<CrossSceneAudio*>{first.Get()});
  EXPECT_EQ(mixer->VoiceCount(), 1u) << "the copies never sounded";
  // Its loop goes on through the loads: clip after clip, still playing seconds later.
  world.RunFor(2.0);
  EXPECT_TRUE(first->Source()->IsPlaying());
}

}  // namespace
}  // namespace pelorin::testing

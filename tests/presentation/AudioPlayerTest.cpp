/*
 * Drives AudioPlayer through a silent audio backend and reads the results from its AudioSource:
 * which clip was chosen, whether it sounds and how far it has got. Most players are built in code
 * on an inactive entity and switched on when their data is in place; the last test loads one from
 * a scene file instead. Time passes only when a test advances the world, so delays and loops can
 * be checked exactly.
 */
#include "presentation/AudioPlayer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Failure.h"
#include "framework/EnumerableSugar.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A world with a silent mixer and players made in code on the shipped clips.
class AudioPlayerTest : public ::testing::Test {
 protected:
  // The mixer goes in before a test creates its first source, so the sources find a backend that
  // needs no sound device.
  AudioPlayerTest() { world.engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>()); }

  // The source is added before the player, and the data and flags are set while the entity is
  // still off, so the player comes alive fully set up. The clip list is taken by value and its
  // names are moved into the data.
  AudioPlayer& Player(std::vector<std::string> clips, bool looped = false, bool different = false) {
    Entity& e = world.Create("speaker");
    e.SetActive(false);
    e.AddComponent<AudioSource>();
    auto& player = e.AddComponent<AudioPlayer>();
    auto data = std::make_shared<AudioData>();
    for (auto& c : clips) data->clips.emplace_back(std::move(c));
    player.SetData(std::move(data));
    player.isLooped = looped;
    player.clipsAlwaysDifferent = different;
    e.SetActive(true);
    return player;
  }
  /// Plays n times and lists the clip each play chose.
  static std::vector<std::string> Plays(AudioPlayer& player, int n) {
    std::vector<std::string> chosen;
    for (int i = 0; i < n; ++i) {
      player.Play();
      // The name is read right after Play, before the next pass replaces the clip. No frame runs
      // in between.
      chosen.push_back(player.Source()->GetClipName());
    }
    return chosen;
  }

  TestWorld world;
};

TEST_F(AudioPlayerTest, EveryPlayPicksAClipOfTheListAndPlaysIt) {
  AudioPlayer& player = Player({"hit_1", "hit_2", "hit_3"});
  std::map<std::string, int> counts;
  // An even pick gives about 100 plays for each of the three clips. The bound of 30 leaves wide
  // room for chance and still catches a clip that is hardly ever chosen.
  for (const std::string& clip : Plays(player, 300)) ++counts[clip];
  ASSERT_EQ(counts.size(), 3u) << "only the listed clips, each of them at some point";
  for (const auto& [clip, n] : counts) EXPECT_GT(n, 30) << clip;
  EXPECT_TRUE(player.Source()->IsPlaying());
  EXPECT_EQ(player.Source()->GetClip()->GetName(), player.Source()->GetClipName());
}

TEST_F(AudioPlayerTest, AnEmptyListFailsThePickAndPlaysNothing) {
  AudioPlayer& player = Player({});
  // The pick throws before the source is touched, so afterwards the source has no clip and is
  // silent. FAIL catches the case where Play returns normally.
  try {
    player.Play();
    FAIL() << "an empty list has nothing to pick";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), EnumerableSugar::kEmptyListMessage);
  }
  EXPECT_FALSE(player.Source()->IsPlaying());
  EXPECT_FALSE(player.Source()->GetClip());
}

TEST_F(AudioPlayerTest, AlwaysDifferentAlternatesTwoClipsStrictly) {
  // With two clips, never repeating the last one leaves a single choice, so the 40 plays have to
  // alternate.
  const std::vector<std::string> chosen = Plays(Player({"hit_1", "hit_2"}, false, true), 40);
  for (std::size_t i = 1; i < chosen.size(); ++i) ASSERT_NE(chosen[i], chosen[i - 1]) << "play " << i;
}

TEST_F(AudioPlayerTest, AlwaysDifferentWithOnlyOneClipKeepsPlayingIt) {
  // The list has two entries but one distinct clip. Looking for a different one can never succeed,
  // so the player has to settle for the same clip and not search forever.
  const std::vector<std::string> chosen = Plays(Player({"coin", "coin"}, false, true), 5);
  EXPECT_EQ(chosen, std::vector<std::string>(5, "coin"));
}

TEST_F(AudioPlayerTest, TakesItsSourceAtStartAndSwitchesItsPlayOnAwakeOff) {
  AudioPlayer& player = Player({"coin"});
  world.Frame();
  ASSERT_NE(player.Source(), nullptr);
  EXPECT_FALSE(player.Source()->IsPlayOnAwake());
  EXPECT_FALSE(player.Source()->IsPlaying()) << "playOnStart is off";
}

TEST_F(AudioPlayerTest, ALoopedPlayerStartsANewClipWhenTheLastEndsAndAgainPlayDoesNotDoubleIt) {
  AudioPlayer& looped = Player({"hit_1", "hit_2", "hit_3"}, true);
  AudioPlayer& once = Player({"hit_1"});
  looped.Play();
  once.Play();
  looped.Play();  // restarts the chain
  // One pending call for three plays: the second looped Play replaced the call of the first, and
  // the player that is not looped schedules none.
  EXPECT_EQ(world.engine.Delayed().Pending(), 1u);
  const float length = looped.Source()->GetClip()->Length();
  int restarts = 0;
  float last = 0.0f;
  // Five and a half clip lengths end in the middle of a clip, away from the moment when one stops
  // and the next starts.
  world.RunFor(length * 5.5);
  // Looked at from the far side: the looped one sounds still, the plain one ended long ago.
  EXPECT_TRUE(looped.Source()->IsPlaying());
  EXPECT_FALSE(once.Source()->IsPlaying());
  for (int i = 0; i < 120; ++i) {
    world.Frame();
    const float t = looped.Source()->GetTime();
    // The play time grows while a clip sounds, so a fall from one frame to the next marks a new
    // clip. A second chain running alongside would push the count past the upper bound.
    restarts += t < last;
    last = t;
  }
  // Two seconds of 0.2 s clips back to back: about ten new clips, one chain only.
  EXPECT_GE(restarts, 8);
  EXPECT_LE(restarts, 11);
}

TEST_F(AudioPlayerTest, PlayWithADelayWaitsScaledTime) {
  AudioPlayer& player = Player({"coin"});
  world.engine.GetTime().SetTimeScale(0.5f);
  // At half time scale the 0.2 s delay takes 0.4 s of real time: after 0.3 s it is still waiting,
  // after 0.5 s it has passed.
  player.Play(0.2f);
  world.RunFor(0.3);  // 0.15 s of game time
  EXPECT_FALSE(player.Source()->IsPlaying());
  world.RunFor(0.2);
  EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(AudioPlayerTest, AFileNamesItsAudioDataAndPlaysOnStart) {
  const std::string scene = R"({"entities": [{"name": "Hits", "components": [
      {"type": "Pelorin.AudioSource", "fields": {"_playOnAwake": true}},
      {"type": "Qorra.Audio.AudioPlayer", "fields": {"audioResource": "HitSounds", "playOnStart": true,
        "isLooped": false, "clipsAlwaysDifferent": true}}]}]})";
  // The process id in the name keeps test processes that run side by side from overwriting each
  // other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pelorin-audio-player-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << scene;
  SceneFile::LoadFile(world.ActiveScene(), file);
  // The scene has been read by now, so the file can go before the checks, and a failed assertion
  // leaves nothing behind.
  std::filesystem::remove(file);
  world.Frame();
  auto* player = world.ActiveScene().FindRoot("Hits")->GetComponent<AudioPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player->Data(), nullptr);
  EXPECT_EQ(player->Data()->clips.size(), 3u);
  EXPECT_TRUE(player->clipsAlwaysDifferent);
  EXPECT_TRUE(player->Source()->IsPlaying());
  // A find result of 0 means that the name begins with hit_; which of the three clips was picked
  // is left to chance.
  EXPECT_EQ(player->Source()->GetClipName().rfind("hit_", 0), 0u);
}

}  // namespace
}  // namespace pelorin::testing

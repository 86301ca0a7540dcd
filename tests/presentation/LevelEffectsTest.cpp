/*
 * Drives the game state machine and checks which of a level's end effects appear. A win or lose
 * state activates the matching effect entity, whose own components then start by themselves: the
 * audio player sounds and the confetti maker takes clones from its pool. The speed wind lasts
 * through play and is destroyed at either ending. Other states change nothing.
 */
#include "presentation/LevelEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameStateMachine.h"
#include "core/HookProp.h"
#include "core/LoseState.h"
#include "core/RunningState.h"
#include "core/SceneLoading.h"
#include "core/WinState.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/ParticleSystem.h"
#include "level/Pool.h"
#include "level/PoolHub.h"
#include "presentation/AudioPlayer.h"
#include "presentation/FastConfettiMaker.h"
#include "presentation/SpeedWindEffect.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

/// A level's effects as the feedback template lays them out: a win effect that bursts confetti and plays
/// the win sound, a lose effect that plays the lose sound, both inactive, and the speed wind.
class LevelEffectsTest : public ::testing::Test {
 protected:
  LevelEffectsTest() {
    world.engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>());
    Entity& root = world.Create("Feedback");
    // The root stays inactive until both effects are assigned and the wind is added, so that
    // LevelEffects starts with its fields complete.
    root.SetActive(false);
    effects = &root.AddComponent<LevelEffects>();
    win = &Effect(root, "Win", "WinSounds");
    confetti = &win->AddComponent<FastConfettiMaker>();
    confetti->vfx.name = "ConfettiPool";
    lose = &Effect(root, "Lose", "LoseSounds");
    effects->_winEffect = win;
    effects->_loseEffect = lose;
    Entity& windEntity = world.Create("Wind", root);
    windEntity.AddComponent<ParticleSystem>();
    // The wind is held in a Ref because the level destroys it at the end; the Ref then tests
    // false, where a plain pointer would dangle.
    wind = Ref<SpeedWindEffect>(&windEntity.AddComponent<SpeedWindEffect>());
    root.SetActive(true);
    world.Frame();
    machine = world.engine.Find<GameStateMachine>();
    machine->Push<RunningState>();
  }
  // Builds an inactive effect whose sound plays on start, so activating the entity is all it takes
  // to hear it.
  Entity& Effect(Entity& root, const char* name, const char* sounds) {
    Entity& e = world.Create(name, root);
    e.SetActive(false);
    e.AddComponent<AudioSource>();
    auto& player = e.AddComponent<AudioPlayer>();
    player.audioResource.name = sounds;
    player.playOnStart = true;
    return e;
  }
  static bool Sounds(Entity& effect) {
    AudioSource* source = effect.GetComponent<AudioSource>();
    return source && source->IsPlaying();
  }
  // Clones in use are those made less those waiting in the queue: 8 made and 5 queued would mean 3
  // out. With no hub or pool yet, nothing can be out.
  std::size_t ConfettiOut() {
    PoolHub* hub = world.engine.Find<PoolHub>();
    Pool* pool = hub ? hub->PoolOf(confetti->vfx) : nullptr;
    return pool ? pool->ClonesMade() - pool->QueuedCount() : 0;
  }

  TestWorld world;
  LevelEffects* effects = nullptr;
  Entity* win = nullptr;
  Entity* lose = nullptr;
  FastConfettiMaker* confetti = nullptr;
  Ref<SpeedWindEffect> wind;
  GameStateMachine* machine = nullptr;
};

TEST_F(LevelEffectsTest, AWinBurstsConfettiFromThePoolAndPlaysTheWinSound) {
  world.RunFor(0.5);
  // The confetti maker is on the inactive win entity, so time passing during play must not produce
  // a burst.
  EXPECT_EQ(ConfettiOut(), 0u) << "nothing before the end";
  EXPECT_TRUE(wind) << "the wind blows during play";
  ASSERT_NE(wind->GetParticleSystem(), nullptr);

  machine->Push<WinState>();
  world.RunFor(0.5);
  EXPECT_TRUE(win->IsActiveInHierarchy());
  EXPECT_FALSE(lose->IsActiveInHierarchy());
  EXPECT_TRUE(Sounds(*win));
  // The clip name shows that the right set of sounds was used, not merely that something is
  // playing.
  EXPECT_EQ(win->GetComponent<AudioSource>()->GetClipName(), "win");
  EXPECT_GE(ConfettiOut(), 2u);
  EXPECT_FALSE(wind) << "the wind vanishes at the finish";
}

TEST_F(LevelEffectsTest, ALossShowsOnlyTheLoseEffect) {
  machine->Push<LoseState>();
  world.RunFor(0.3);
  EXPECT_TRUE(lose->IsActiveInHierarchy());
  EXPECT_TRUE(Sounds(*lose));
  EXPECT_EQ(lose->GetComponent<AudioSource>()->GetClipName(), "lose");
  EXPECT_FALSE(win->IsActiveInHierarchy());
  EXPECT_EQ(ConfettiOut(), 0u);
  EXPECT_FALSE(wind);
}

// Neither state ends the level, so the wind must survive both and the two effects must stay off.
TEST_F(LevelEffectsTest, StatesThatDoNotFinishTheLevelLeaveEverythingAsItWas) {
  machine->Push<HookProp>();
  machine->Push<SceneLoading>();
  world.RunFor(0.3);
  EXPECT_FALSE(win->IsActiveInHierarchy());
  EXPECT_FALSE(lose->IsActiveInHierarchy());
  EXPECT_TRUE(wind);
}

}  // namespace
}  // namespace pelorin::testing

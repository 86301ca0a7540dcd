// The level's sounds heard on a shipped level played by its script: every sound of play comes from the
// level's feedback entity, and the win switches its win effect on.
#include "presentation/LevelSounds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameStateMachine.h"
#include "core/WinState.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Random.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"
#include "player/InputScript.h"
#include "presentation/LevelEffects.h"
#include "presentation/VibrationController.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class LevelSoundsTest : public ::testing::Test {
 protected:
  LevelSoundsTest() {
    // The script replays fixed input, so the random draws are pinned as well to keep runs
    // repeatable.
    Random::Global().Seed(5489u);
    Engine& engine = world.GetEngine();
    engine.GetInput().SetScreenSize({540, 960});
    PhysicsWorld::Of(engine);
    engine.AddModule<CameraBrain>();
    engine.AddModule<AudioMixer>(std::make_unique<SilentAudioBackend>());
    auto owned = std::make_unique<RecordingHapticsBackend>();
    // The plain pointer is taken before ownership moves to the module; afterwards the unique_ptr
    // is empty. The backend is then owned on the engine's side, and the test only reads it.
    haptics = owned.get();
    engine.AddModule<Haptics>(std::move(owned));
  }
  /// Whether the player has played (its source is given a clip only by a play).
  static bool Played(const Ref<AudioPlayer>& player) {
    // An unset player or source also counts as not played, so the silent check before play cannot
    // show that a sound is wired up; the checks after the win do.
    return player && player->Source() && !player->Source()->GetClipName().empty();
  }

  TestWorld world;
  RecordingHapticsBackend* haptics = nullptr;
};

// Plays the whole level from its input script, then looks at what was left behind: clips on the
// sources, recorded haptic calls and the state of the effects.
TEST_F(LevelSoundsTest, AWonLevelSoundsEveryShotThrowHitAndTheDoor) {
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Level_2"));
  world.GetEngine().AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_2Run")));
  LevelSounds* sounds = ComponentQueries::Find<LevelSounds>();
  ASSERT_NE(sounds, nullptr) << "the level carries its feedback";
  world.Frame();
  for (const Ref<AudioPlayer>* player :
       {&sounds->_cableFire, &sounds->_hookHit, &sounds->_pull, &sounds->_throw, &sounds->_hit, &sounds->_door})
    EXPECT_FALSE(Played(*player)) << "silent before play";

  auto* machine = CommonLazyFacade::_stateMachine();
  bool sparked = false;
  // Stops at the win or after 60 * 60 = 3600 frames, so a script that no longer wins ends in the
  // ASSERT below instead of looping forever.
  for (int frame = 0; frame < 60 * 60 && machine->Count<WinState>() == 0; ++frame) {
    world.Frame();
    // Sampled on each frame and latched, because the particles may be long dead when the level is
    // won.
    sparked = sparked || (sounds->_hitSparks && sounds->_hitSparks->ParticleCount() > 0);
  }
  ASSERT_EQ(machine->Count<WinState>(), 1);
  // Gives whatever follows the win half a second to happen before the results are read.
  world.RunFor(0.5);

  EXPECT_TRUE(Played(sounds->_cableFire));
  EXPECT_TRUE(Played(sounds->_hookHit)) << "anchor shots";
  EXPECT_TRUE(Played(sounds->_pull)) << "the enemies' arms";
  EXPECT_TRUE(Played(sounds->_throw));
  EXPECT_TRUE(Played(sounds->_hit)) << "a thrown enemy lands";
  EXPECT_TRUE(sparked) << "and sparks fly where it lands";
  EXPECT_TRUE(Played(sounds->_door));
  const auto* effects = ComponentQueries::Find<LevelEffects>();
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->_winEffect->IsActiveInHierarchy());
  EXPECT_FALSE(effects->_loseEffect->IsActiveInHierarchy());
  EXPECT_FALSE(haptics->Calls().empty()) << "shots and the door buzz";
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, "")) << "the run logs no error";
}

TEST_F(LevelSoundsTest, WithVibrationsSwitchedOffTheLevelNeverBuzzes) {
  ASSERT_TRUE(SceneFile::Load(world.ActiveScene(), "Level_2"));
  world.Frame();
  // The setting is static and can only be flipped, so it is read first; a blind toggle could
  // switch vibrations on.
  if (VibrationController::vibrationsEnabled()) VibrationController::toggleVibrations();
  // Added only once vibrations are off, so no scripted shot can come before the switch.
  world.GetEngine().AddModule<InputScript>(InputScript::Load(InputScript::PathOf("Level_2Run")));
  world.RunFor(8.0);
  // Proves that shots were fired within the 8 seconds; without it, an empty list of haptic calls
  // could just mean that nothing happened.
  ASSERT_TRUE(Played(ComponentQueries::Find<LevelSounds>()->_cableFire));
  EXPECT_TRUE(haptics->Calls().empty());
}

}  // namespace
}  // namespace pelorin::testing

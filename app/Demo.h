#pragma once
#include <cstdint>
#include <string>

#include "app/Game.h"
#include "engine/core/Random.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// What a headless run does besides playing.
struct HeadlessOptions {
  long long frames = 600;
  /// Press Space every two and a half seconds, so each level is won and the next one loads.
  bool autoWin = false;
  /// The autoplayer plays: from the start scene every level of the build once, or the one level asked
  /// for; the run ends when the bot has won them all, and fails when it has not within the frames.
  bool bot = false;
  /// A scripted-input file (see ScriptedInput) fed to the run.
  std::string script;
  /// Where the last frame goes as PNG; empty renders nothing.
  std::string screenshot;
  int width = 540;
  int height = 960;
  /// Seed of the game's random generator.
  std::uint32_t seed = engine::Random::kDefaultSeed;
  /// Where the run's recording goes (input, frame times, state hashes); empty records nothing.
  std::string record;
  /// A recording to replay instead of playing: its input, frame by frame, checking every frame's state.
  std::string replay;
  /// Replays a recording made with other content all the same.
  bool force = false;
  /// Times each stage of every frame and prints each one's mean at the end of the run.
  bool profile = false;
};

/// Prints each frame stage's mean time over the frames the engine timed (--profile).
void PrintProfile(const Engine& engine);

/// Why a run of this many frames is refused; empty when it is not.
std::string FramesRefusal(long long frames);

/// Why a screenshot of this name is refused (only PNG pictures are written); empty when it is not.
std::string ScreenshotRefusal(const std::string& path);

/// Runs the game headless and prints what happens: scene changes, every accepted game state, and the
/// saved progress before and after. Progress goes to the save database as in real play, so a second run
/// carries on where the first stopped. Returns the exit status: 0 only when the run did all it was asked
/// (every scene and template loaded without an error, the progress saved, the screenshot written); any
/// other ending prints its reason on stderr and returns 1. A replay also fails when a frame differs from
/// the recording, or the recording can't be replayed here.
int RunHeadless(const GameOptions& game, const HeadlessOptions& options);

}  // namespace pelorin::app

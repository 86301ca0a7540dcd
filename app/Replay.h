#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputReplayer.h"
#include "engine/replay/Recording.h"
#include "engine/replay/StateHash.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// The state hash of a run of the game: the engine's parts, and "game": the states the level's state
/// machine holds, in order.
StateHash GameStateHash();

/// Sets an engine up to record its run (call before SetUpGame): a recorder with the game's state hash,
/// and through `game` the seed and the stores as they stand when the first scene is about to load. The
/// content hash is that of the resources in use; the screen the first scene loads on is the input's now.
void StartRecording(Engine& engine, GameOptions& game, bool window);
/// Writes the engine's recording to `path`; false, with the reason on stderr, when it can't.
bool SaveRecording(Engine& engine, const std::string& path);

/// A replay of a recording: the run starts as the recorded one did (its seed, its screen, its stores in
/// memory, its scene; a window's recording with the window's publisher popups), the recorded input is
/// fed frame by frame, and each frame's state is checked against the recorded one.
class Replay {
 public:
  /// Reads a recording that this program can replay: null, with the reason on stderr, when the file can't
  /// be read, or was made with other content or another state hash (unless `force`: then it is played
  /// anyway and drifts where it drifts).
  static std::shared_ptr<const Recording> Load(const std::string& path, bool force);

  /// Sets the engine up (call before SetUpGame with `game`, which it changes).
  Replay(Engine& engine, GameOptions& game, std::shared_ptr<const Recording> recording);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  /// How many frames the recording has, and how long each lasted.
  std::int64_t Frames() const;
  float FrameTime(std::int64_t frame) const;
  /// A frame differed from the recording (the replay can stop there).
  bool Diverged() const;
  /// Prints the verdict after `framesRun` frames: 0 when each of the recording's frames matched; 1, with
  /// the first frame that differs and what differs in it on stderr, when not.
  int Verdict(std::int64_t framesRun) const;

 private:
  std::shared_ptr<const Recording> _recording;
  InputReplayer* _replayer = nullptr;
  InputRecorder* _checker = nullptr;
  bool _presenterInstalled = false;
};

}  // namespace pelorin::app

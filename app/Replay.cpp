/*
 * Records a run of the game and plays a recording back, checking it frame by frame. StartRecording
 * adds a recorder to the engine and SaveRecording writes out what it gathered. Replay::Load reads
 * such a file and compares its content hash and state parts with this program's, then the Replay
 * constructor puts the recorded start conditions into the engine and the game options. Both
 * directions use GameStateHash, so the recorded and replayed frames are hashed by the same rule.
 * StartRecording and the constructor must run before the game is set up, because both work through
 * the options' beforeFirstScene hook.
 */
#include "app/Replay.h"

#include <cstdio>

#include "core/GameStateMachine.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/replay/ContentHash.h"
#include "engine/store/Stores.h"
#include "publisher/UiAdPresenter.h"

namespace pelorin::app {
using namespace pelorin::game;

namespace {

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text;
}

}  // namespace

// The part names are stored in a recording and compared by Load, so adding or renaming a part
// makes it refuse earlier recordings unless forced.
StateHash GameStateHash() {
  StateHash hash;
  hash.AddPart("game", [](Engine& engine, StateHasher& h) {
    // The hash takes each state's text, so a change to what ToString returns changes the hash too.
    for (const GameStateMachine* machine : engine.Finds<GameStateMachine>())
      for (const auto& state : machine->States()) h.Add(state->ToString());
  });
  return hash;
}

void StartRecording(Engine& engine, GameOptions& game, bool window) {
  auto& recorder = engine.AddModule<InputRecorder>(GameStateHash());
  Recording& recording = recorder.GetRecording();
  recording.content = HashContent(ResourceRoot());
  recording.window = window;
  recording.screen = engine.GetInput().ScreenSize();
  // The hook holds a reference into the recorder module, so the recorder must still exist when the
  // first scene loads.
  game.beforeFirstScene = [&recording](Engine& e) {
    recording.seed = e.GetRandom().GetSeed();
    recording.stores = Recording::ReadStores(Stores::Of(e).Database());
  };
}

bool SaveRecording(Engine& engine, const std::string& path) {
  auto* recorder = engine.GetModule<InputRecorder>();
  if (!recorder) return false;
  try {
    recorder->GetRecording().Save(path);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelorin: the recording could not be written: %s\n", failure.what());
    return false;
  }
  std::printf("Recorded %zu frames to %s.\n", recorder->GetRecording().frames.size(), path.c_str());
  return true;
}

std::shared_ptr<const Recording> Replay::Load(const std::string& path, bool force) {
  auto recording = std::make_shared<Recording>();
  std::string content;
  try {
    *recording = Recording::Load(path);
    // Hashing sits inside the try as well: resources that can't be hashed give null, just as an
    // unreadable recording does, and force doesn't change that.
    content = HashContent(ResourceRoot());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelorin: %s\n", failure.what());
    return nullptr;
  }
  if (recording->content != content) {
    std::fprintf(stderr,
                 "pelorin: %s was recorded with other content (content hash %s; the resources in %s hash %s): its "
                 "replay would not match%s\n",
                 path.c_str(), recording->content.c_str(), ResourceRoot().string().c_str(), content.c_str(),
                 force ? "; replaying anyway (--force)" : ". Record it again, or replay with --force");
    if (!force) return nullptr;
  }
  // The lists are compared in order, so the same names in another order count as a mismatch.
  if (const auto names = GameStateHash().Names(); recording->parts != names) {
    std::fprintf(stderr,
                 "pelorin: %s hashes the state in other parts (%s) than this program (%s): it was made by another "
                 "version%s\n",
                 path.c_str(), Joined(recording->parts).c_str(), Joined(names).c_str(),
                 force ? "; replaying anyway (--force), comparing the parts both have" : ". Replay with --force");
    if (!force) return nullptr;
  }
  return recording;
}

Replay::Replay(Engine& engine, GameOptions& game, std::shared_ptr<const Recording> recording)
    : _recording(std::move(recording)) {
  engine.GetRandom().Seed(_recording->seed);
  engine.GetInput().SetScreenSize(_recording->screen);
  _replayer = &engine.AddModule<InputReplayer>(_recording);
  // The checker is a second recorder: it hashes the replayed run as a recording would and holds it
  // against the frames given to Expect.
  _checker = &engine.AddModule<InputRecorder>(GameStateHash());
  _checker->Expect(_recording);
  _checker->GetRecording().screen = _recording->screen;
  // A replay never touches the saved progress: it starts from the recorded values, in memory.
  game.inMemoryProgress = true;
  game.scene = _recording->scene;
  // The hook keeps its own shared pointer, so the recorded stores are still there whenever it
  // runs.
  game.beforeFirstScene = [recorded = _recording](Engine& e) { recorded->RestoreStores(Stores::Of(e).Database()); };
  // The window's popups wait for taps the recording holds; the headless ones would finish at once.
  if (_recording->window) {
    AdPresenter::Install(std::make_unique<UiAdPresenter>());
    _presenterInstalled = true;
  }
}

Replay::~Replay() {
  // Only a presenter installed by this replay is taken out again.
  if (_presenterInstalled) AdPresenter::Install(nullptr);
}

std::int64_t Replay::Frames() const { return _replayer->FrameCount(); }

float Replay::FrameTime(std::int64_t frame) const { return _replayer->FrameTime(frame); }

bool Replay::Diverged() const { return _checker->FirstDivergence().has_value(); }

int Replay::Verdict(std::int64_t framesRun) const {
  // Divergence is tested first because a caller may stop on Diverged(): a replay of 600 frames
  // stopped at 200 then names the difference, not just the missing 400.
  if (const auto& d = _checker->FirstDivergence()) {
    std::fprintf(stderr, "pelorin: the replay differs from the recording at %s\n", d->Describe().c_str());
    return 1;
  }
  if (framesRun != Frames()) {
    std::fprintf(stderr, "pelorin: the replay stopped after %lld of the recording's %lld frames\n",
                 static_cast<long long>(framesRun), static_cast<long long>(Frames()));
    return 1;
  }
  std::printf("The replay matches the recording: %lld frames, every frame's state the same.\n",
              static_cast<long long>(framesRun));
  return 0;
}

}  // namespace pelorin::app

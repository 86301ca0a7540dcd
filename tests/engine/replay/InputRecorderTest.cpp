// A run recorded at the input layer replays to the same state in every frame; a replay that is fed
// anything else (an event a frame late, another frame time, another seed) is caught in the frame it
// drifts, saying what drifted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/InputReplayer.h"
#include "support/TestWorld.h"

namespace pelorin::testing {
namespace {

/// Walks along z at its own pace; a press makes it hop a random height, a held Space drifts it along x
/// and a second finger lifts it: every kind of input and the generator leave their mark on its place.
class Walker : public Behaviour {
 public:
  void OnFrameTick() override {
    const Input& input = GetEngine().GetInput();
    Vector3 p = GetTransform().GetPosition();
    p.z += 2.0f * GetEngine().GetTime().DeltaTime();
    if (input.GetMouseButtonDown(0)) p.y += Random::Global().Range(0.5f, 1.5f);
    if (input.GetKey(Key::Space)) p.x += GetEngine().GetTime().DeltaTime();
    for (const Touch& t : input.Touches())
      if (t.fingerId > 0) p.y += 0.01f * t.position.y;
    GetTransform().SetPosition(p);
  }
};

constexpr int kFrames = 60;

// Frame times as a window measures them: uneven, none a short decimal.
float WindowFrameTime(int frame) { return 1.0f / 60.0f + 0.0031f * static_cast<float>(frame % 7); }

/// What a finger and a keyboard did, queued as a device would before the frames they land in.
void Play(TestWorld& world, int frame) {
  Input& input = world.engine.GetInput();
  if (frame == 10) input.QueuePointerButton(0, true, {100.0f, 200.0f});
  if (frame == 12) input.QueuePointerMove({110.0f, 190.0f});
  if (frame == 14) input.QueuePointerButton(0, false, {120.0f, 180.0f});
  if (frame == 20) input.QueueKey(Key::Space, true);
  if (frame == 25) input.QueueTouch(1, true, {300.0f, 40.0f});
  if (frame == 27) input.QueueTouchMove(1, {310.0f, 60.0f});
  if (frame == 30) input.QueueKey(Key::Space, false), input.QueueTouch(1, false, {310.0f, 60.0f});
  if (frame == 40) input.QueuePointerButton(0, true, {400.0f, 500.0f});
  if (frame == 41) input.QueuePointerButton(0, false, {400.0f, 500.0f});
  if (frame == 45) input.SetScreenSize({1080.0f, 1920.0f});
}

struct Recorded {
  std::shared_ptr<Recording> recording;
  Vector3 end;
};

Recorded Record() {
  TestWorld world;
  world.engine.GetInput().SetScreenSize({540.0f, 960.0f});
  Entity& walker = world.Create("walker");
  walker.AddComponent<Walker>();
  auto& recorder = world.engine.AddModule<InputRecorder>();
  recorder.GetRecording().seed = world.engine.GetRandom().GetSeed();
  for (int frame = 0; frame < kFrames; ++frame) {
    Play(world, frame);
    world.Frame(WindowFrameTime(frame));
  }
  return {std::make_shared<Recording>(recorder.GetRecording()), walker.GetTransform().GetPosition()};
}

struct Replayed {
  std::optional<InputRecorder::Divergence> divergence;
  Vector3 end;
};

/// Replays a recording in a new world; `meddle` may change things before each frame (another input source
/// at work, a loop that keeps its own frame time).
Replayed Replay(const std::shared_ptr<const Recording>& recording,
                const std::function<float(TestWorld&, std::int64_t frame, float dt)>& meddle = {}) {
  TestWorld world;
  world.engine.GetRandom().Seed(recording->seed);
  world.engine.GetInput().SetScreenSize(recording->screen);
  Entity& walker = world.Create("walker");
  walker.AddComponent<Walker>();
  auto& replayer = world.engine.AddModule<InputReplayer>(recording);
  auto& checker = world.engine.AddModule<InputRecorder>();
  checker.Expect(recording);
  for (std::int64_t frame = 0; frame < replayer.FrameCount(); ++frame) {
    const float dt = replayer.FrameTime(frame);
    world.Frame(meddle ? meddle(world, frame, dt) : dt);
  }
  return {checker.FirstDivergence(), walker.GetTransform().GetPosition()};
}

TEST(InputRecorderTest, RecordsEveryFramesInputAndReplaysToTheSameStateEveryFrame) {
  const Recorded recorded = Record();
  const Recording& r = *recorded.recording;
  ASSERT_EQ(r.frames.size(), static_cast<std::size_t>(kFrames));
  EXPECT_EQ(r.screen, Vector2(540.0f, 960.0f));
  EXPECT_EQ(r.parts, StateHash().Names());
  EXPECT_EQ(r.frames[11].frameTime, WindowFrameTime(11));
  ASSERT_EQ(r.frames[10].events.size(), 1u);
  EXPECT_EQ(r.frames[10].events[0], (InputEvent{InputEvent::Button, Key::None, 0, true, {100.0f, 200.0f}}));
  EXPECT_EQ(r.frames[30].events.size(), 2u);
  EXPECT_TRUE(r.frames[11].events.empty());
  EXPECT_EQ(r.frames[45].screen, Vector2(1080.0f, 1920.0f));
  EXPECT_FALSE(r.frames[46].screen) << "a size is kept only in the frame it changed";
  EXPECT_NE(r.frames[9].hashes, r.frames[10].hashes);

  const Replayed replayed = Replay(recorded.recording);
  EXPECT_FALSE(replayed.divergence) << replayed.divergence->Describe();
  EXPECT_EQ(replayed.end, recorded.end);
  EXPECT_GT(recorded.end.y, 1.0f) << "the hops happened";
}

// The recording edited: its hashes are still those of the run as it was played.
TEST(InputRecorderTest, AnEditedRecordingIsCaughtInTheFrameItsReplayDrifts) {
  const Recorded recorded = Record();
  struct Case {
    const char* name;
    std::function<void(Recording&)> edit;
    std::int64_t frame;
    std::vector<std::string> what;
  };
  const auto moved = [](int from, int to) {
    return [from, to](Recording& r) {
      r.frames[static_cast<std::size_t>(to)].events = r.frames[static_cast<std::size_t>(from)].events;
      r.frames[static_cast<std::size_t>(from)].events.clear();
    };
  };
  const Case cases[] = {
      // Held a frame less and hopping a frame later: the input first, then the walker and its draw.
      {"the press a frame late", moved(10, 11), 10, {"input", "random", "entities"}},
      // The walker only hears presses: the release shows in the input alone.
      {"the release a frame early", moved(14, 13), 13, {"input"}},
      {"the second finger a frame late", moved(25, 26), 25, {"input", "entities"}},
      {"another frame time", [](Recording& r) { r.frames[5].frameTime += 0.001f; }, 5, {"time", "entities"}},
      {"another seed", [](Recording& r) { r.seed += 1; }, 0, {"random"}},
      {"the screen a frame early",
       [](Recording& r) {
         r.frames[44].screen = r.frames[45].screen;
         r.frames[45].screen.reset();
       },
       44,
       {"input"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto edited = std::make_shared<Recording>(*recorded.recording);
    c.edit(*edited);
    const Replayed replayed = Replay(edited);
    ASSERT_TRUE(replayed.divergence);
    EXPECT_EQ(replayed.divergence->frame, c.frame) << replayed.divergence->Describe();
    EXPECT_EQ(replayed.divergence->what, c.what) << replayed.divergence->Describe();
  }
}

// The recording as it was, but the replay not alone: another source queues input, or the loop keeps its
// own frame times. The recorder names the cause beside its effects.
TEST(InputRecorderTest, AReplayThatIsNotFedTheRecordingAloneSaysWhatElseCameIn) {
  const Recorded recorded = Record();
  const Replayed extraKey = Replay(recorded.recording, [](TestWorld& world, std::int64_t frame, float dt) {
    if (frame == 33) world.engine.GetInput().QueueKey(Key::R, true);
    return dt;
  });
  ASSERT_TRUE(extraKey.divergence);
  EXPECT_EQ(extraKey.divergence->Describe(), "frame 33: input events, input differ");

  const Replayed fixedStep = Replay(recorded.recording, [](TestWorld&, std::int64_t, float) { return 1.0f / 60.0f; });
  ASSERT_TRUE(fixedStep.divergence);
  // Frame 0 lasted 1/60 s in the window too.
  EXPECT_EQ(fixedStep.divergence->frame, 1);
  EXPECT_EQ(fixedStep.divergence->what, (std::vector<std::string>{"frame time", "time", "entities"}));
}

}  // namespace
}  // namespace pelorin::testing

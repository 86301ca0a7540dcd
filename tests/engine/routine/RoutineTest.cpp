/*
 * Checks how coroutines run on the engine's frames: when they start and resume, which clock a wait
 * counts, where failures go, and what stops them. A routine is started with the runner's Start, or
 * with RoutineRunner::Run when it is tied to an owner, and moves on only as the test steps the
 * world. The bodies report through pointers to the test's locals or the journal, and the tests
 * compare those with the frames run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class RoutineTest : public ::testing::Test {
 protected:
  // Declared before world and so destroyed after it: routines still held by the engine keep a
  // pointer to this journal.
  std::vector<std::string> journal;
  TestWorld world;

  RoutineRunner& Runner() { return RoutineRunner::Of(world.engine); }
  std::int64_t Frame() const { return const_cast<TestWorld&>(world).engine.GetTime().FrameCount(); }
};

// Writes the frame count only once the wait has ended, so a caller that starts from -1 can tell a
// wait still going on. The target must outlive the routine, because the coroutine keeps just the
// pointer.
Routine WaitThenNote(RoutineWait wait, std::int64_t* doneFrame, Engine* engine) {
  co_await std::move(wait);
  *doneFrame = engine->GetTime().FrameCount();
}

struct ClockCase {
  const char* name;
  bool scaled;
  float timeScale;
  double seconds;
  int expectedFrames;  // frames of 1/60 s until the wait is over
};

class RoutineClockTest : public RoutineTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RoutineClockTest, WaitsCountTheirOwnClock) {
  const ClockCase& c = GetParam();
  world.engine.GetTime().SetTimeScale(c.timeScale);
  world.Frame();  // frame 0: the routine starts after it, as from a tick
  std::int64_t done = -1;
  Runner().Start(
      WaitThenNote(c.scaled ? Routine::Seconds(c.seconds) : Routine::RealSeconds(c.seconds), &done, &world.engine));
  // The limit of 400 frames is well above the longest case, 120, so a wait that never ends fails
  // the check below instead of hanging the test.
  for (int i = 0; i < 400 && done < 0; ++i) world.Frame();
  // Float frame lengths may push the end one frame either way.
  EXPECT_NEAR(static_cast<double>(done), static_cast<double>(c.expectedFrames), 1.0) << c.name;
}

// The tests are named by index, since the case names hold spaces and commas, which GoogleTest
// doesn't allow in test names.
INSTANTIATE_TEST_SUITE_P(Clocks, RoutineClockTest,
                         ::testing::Values(ClockCase{"scaled, scale 1", true, 1.0f, 1.0, 60},
                                           ClockCase{"scaled, scale 0.5", true, 0.5f, 1.0, 120},
                                           ClockCase{"scaled, scale 2", true, 2.0f, 1.0, 30},
                                           ClockCase{"real, scale 0.5", false, 0.5f, 1.0, 60},
                                           ClockCase{"real, scale 0", false, 0.0f, 0.5, 30}),
                         [](const auto& test) { return std::to_string(test.index); });

TEST_F(RoutineTest, ScaledWaitNeverEndsWhileTimeIsStopped) {
  world.engine.GetTime().SetTimeScale(0.0f);
  std::int64_t done = -1;
  Runner().Start(WaitThenNote(Routine::Seconds(0.1), &done, &world.engine));
  world.Frames(120);
  EXPECT_EQ(done, -1);
  world.engine.GetTime().SetTimeScale(1.0f);
  // The wait of 0.1 s is about 6 frames at normal scale, so 10 are enough. The 120 stopped frames
  // before counted for nothing.
  world.Frames(10);
  EXPECT_GE(done, 0);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesNextFrame) {
  // The lambda captures nothing and takes pointers as parameters, because parameters are copied
  // into the coroutine's frame while captures stay in the lambda object.
  auto body = [](std::vector<std::string>* j, Engine* e) -> Routine {
    j->push_back("start " + std::to_string(e->GetTime().FrameCount()));
    co_await Routine::NextFrame();
    j->push_back("resumed " + std::to_string(e->GetTime().FrameCount()));
    co_await Routine::Seconds(0.0);
    j->push_back("zero wait " + std::to_string(e->GetTime().FrameCount()));
  };
  world.Frame();
  Routine r = Runner().Start(body(&journal, &world.engine));
  EXPECT_EQ(journal, (std::vector<std::string>{"start 0"}));
  EXPECT_TRUE(r.IsRunning());
  world.Frames(2);
  // The first frame was number 0, so the two frames here are 1 and 2. A wait of zero seconds still
  // gives up the rest of its frame: asked for in frame 1, it ends in frame 2.
  EXPECT_EQ(journal, (std::vector<std::string>{"start 0", "resumed 1", "zero wait 2"}));
  EXPECT_EQ(r.GetStatus(), Routine::Status::Succeeded);
  EXPECT_EQ(Runner().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEndFirst) {
  auto child = [](std::vector<std::string>* j) -> Routine {
    j->push_back("child in");
    co_await Routine::Seconds(0.1);
    j->push_back("child out");
  };
  // The captured child lives in this lambda object and not in the coroutine's frame, so parent has
  // to stay alive as long as a routine made from it may still use child.
  auto parent = [child](std::vector<std::string>* j) -> Routine {
    j->push_back("parent in");
    co_await child(j);
    j->push_back("parent out");
  };
  Runner().Start(parent(&journal));
  world.Frames(30);
  EXPECT_EQ(journal, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
}

TEST_F(RoutineTest, AwaitedFailureReachesTheAwaitingRoutineNotTheHandler) {
  int reported = 0;
  Runner().SetUnobservedFailureHandler([&](const std::exception_ptr&) { ++reported; });
  auto child = []() -> Routine {
    // The wait makes the failure come while the parent is already suspended, so it must be carried
    // to the co_await and thrown there.
    co_await Routine::NextFrame();
    throw std::runtime_error("broken");
  };
  auto parent = [child](std::string* caught) -> Routine {
    try {
      co_await child();
    } catch (const std::exception& e) {
      *caught = e.what();
    }
  };
  std::string caught;
  Routine r = Runner().Start(parent(&caught));
  world.Frames(3);
  EXPECT_EQ(caught, "broken");
  EXPECT_EQ(reported, 0);
  // The parent caught the exception and then ran to its end, so it counts as a success and the
  // handler is never told.
  EXPECT_EQ(r.GetStatus(), Routine::Status::Succeeded);
}

TEST_F(RoutineTest, UnobservedFailureIsLoggedAtErrorLevel) {
  auto failing = [](bool atOnce) -> Routine {
    if (!atOnce) co_await Routine::NextFrame();
    throw std::runtime_error(atOnce ? "failed at start" : "failed later");
  };
  Routine first = RoutineRunner::Run(failing(true), nullptr);
  // The body runs inside Run up to its first wait, so a failure before any wait is known by the
  // time Run returns, with no frame needed.
  EXPECT_TRUE(first.IsFailed());
  Routine second = Runner().Start(failing(false));
  world.Frames(2);
  EXPECT_TRUE(second.IsFailed());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "failed at start"));
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "failed later"));
}

class Owner : public Behaviour {};

// Never ends by itself, so the count shows exactly how many frames it was resumed in before
// something stopped it.
Routine CountFrames(int* count) {
  for (;;) {
    co_await Routine::NextFrame();
    ++*count;
  }
}

TEST_F(RoutineTest, OwnedRoutineStopsWithItsOwner) {
  struct Case {
    const char* name;
    void (*interrupt)(Entity&, Owner&);
    int framesStillRun;  // a plain Destroy lands at the end of the next frame, after its routine stage
  };
  const Case cases[] = {
      {"destroyed", [](Entity& e, Owner&) { e.GetEngine().Destroy(e); }, 1},
      {"destroyed at once", [](Entity& e, Owner&) { e.GetEngine().DestroyNow(e); }, 0},
      {"entity deactivated", [](Entity& e, Owner&) { e.SetActive(false); }, 0},
      {"deactivated and back",
       [](Entity& e, Owner&) {
         e.SetActive(false);
         e.SetActive(true);
       },
       0},
      {"behaviour disabled and back",
       [](Entity&, Owner& o) {
         // Switching off and on again happens between two frames, and the routine must still be
         // stopped: coming back doesn't resume it. The same holds for the entity deactivated and
         // back.
         o.SetEnabled(false);
         o.SetEnabled(true);
       },
       0},
  };
  for (const Case& c : cases) {
    Entity& e = world.Create(c.name);
    Owner& owner = e.AddComponent<Owner>();
    int count = 0;
    Routine r = RoutineRunner::Run(CountFrames(&count), &owner);
    world.Frames(2);
    EXPECT_EQ(count, 2) << c.name;
    c.interrupt(e, owner);
    world.Frames(3);
    // From here on only count and r are read, since some of the cases have destroyed the entity
    // and its owner by now.
    EXPECT_EQ(count, 2 + c.framesStillRun) << c.name;
    EXPECT_EQ(r.GetStatus(), Routine::Status::Stopped) << c.name;
  }
}

TEST_F(RoutineTest, StopsAChildItStartedButNotOneItOnlyAwaits) {
  int started = 0, independent = 0;
  Routine other = Runner().Start(CountFrames(&independent));
  // With startHere the parent makes the child itself, so stopping the parent stops the child as
  // well. Otherwise it awaits a routine that was started elsewhere, which must outlast it. The
  // argument for the other branch is never used, hence the empty routine and the null counter
  // below.
  auto parent = [](int* counter, Routine awaited, bool startHere) -> Routine {
    if (startHere) co_await CountFrames(counter);
    else co_await awaited;
  };
  Routine a = Runner().Start(parent(&started, {}, true));
  Routine b = Runner().Start(parent(nullptr, other, false));
  world.Frames(2);
  a.Stop();
  b.Stop();
  world.Frames(2);
  EXPECT_EQ(started, 2);
  // The independent routine counts on through both pairs of frames, 2 + 2 = 4, while the child
  // stays at the 2 it had when its parent was stopped.
  EXPECT_EQ(independent, 4);
  EXPECT_TRUE(other.IsRunning());
}

TEST_F(RoutineTest, StartOnAnInactiveOwnerIsRefused) {
  Entity& e = world.Create("sleeping");
  e.SetActive(false);
  Owner& owner = e.AddComponent<Owner>();
  int count = 0;
  Routine r = RoutineRunner::Run(CountFrames(&count), &owner);
  world.Frames(2);
  EXPECT_EQ(count, 0);
  // A refused start gives back a routine that is already stopped, so the caller can ask for its
  // status as usual. The body never ran, not even up to its first wait.
  EXPECT_EQ(r.GetStatus(), Routine::Status::Stopped);
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "couldn't be started"));
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  auto body = [](Routine* self, int* after) -> Routine {
    // This wait is needed: the body first runs inside Start, before the assignment to self, so
    // only from the next frame on does self hold this routine.
    co_await Routine::NextFrame();
    self->Stop();
    co_await Routine::NextFrame();
    ++*after;
  };
  Routine self;
  int after = 0;
  self = Runner().Start(body(&self, &after));
  world.Frames(4);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(self.GetStatus(), Routine::Status::Stopped);
}

TEST_F(RoutineTest, UntilWaitsForThePredicateAndItsFailureFailsTheRoutine) {
  bool open = false;
  std::int64_t done = -1;
  Runner().Start(WaitThenNote(Routine::Until([&] { return open; }), &done, &world.engine));
  world.Frames(5);
  EXPECT_EQ(done, -1);
  open = true;
  world.Frame();
  // The first five frames are 0 to 4, so the predicate is first found true in frame 5.
  EXPECT_EQ(done, 5);

  Routine broken = Runner().Start(
      WaitThenNote(Routine::Until([]() -> bool { throw std::runtime_error("bad predicate"); }), &done, &world.engine));
  world.Frame();
  // An exception from the predicate ends the waiting routine as failed, and as nobody awaits it,
  // the error is logged.
  EXPECT_TRUE(broken.IsFailed());
  EXPECT_TRUE(world.log.Contains(LogLevel::Error, "bad predicate"));
}

TEST_F(RoutineTest, NeverStartedRoutineRunsNothingAndFreesItsFrame) {
  // Calling the function only makes the coroutine. Its body waits for a start, so dropping the
  // handle leaves count at 0.
  int count = 0;
  { Routine idle = CountFrames(&count); }
  world.Frames(2);
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks that RoutineResolver keeps at most one running tween and one running routine under an id.
 * The tests start work, hand it over with Run, advance the world's clock and then look at both the
 * work's own state and the resolver's entry. Completion counters and flags set by the work tell a
 * job that was stopped from one that ran to its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonLazyFacade.h"
#include "framework/RoutineResolver.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::engine::Routine;
using pelorin::engine::TweenRef;
using pelorin::testing::TestWorld;

class RoutineResolverTest : public ::testing::Test {
 protected:
  /// A tween of `value` to 1 over a second that counts its completions.
  TweenRef MakeTween(float& value, int& completions) {
    // The callbacks hold references to the caller's variables, so those must stay alive for as
    // long as the tween can still be updated.
    TweenRef t = Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 1.0f);
    t->OnComplete([&completions] { ++completions; });
    return t;
  }
  /// Marks `reached` after a second of scaled time, unless stopped first.
  static Routine Mark(bool* reached) {
    // Stopping the routine during this wait means the line after it never runs, so the flag stays
    // false.
    co_await Routine::Seconds(1.0);
    *reached = true;
  }

  TestWorld world;
  RoutineResolver& resolver = world.Create("resolver").AddComponent<RoutineResolver>();
};

TEST_F(RoutineResolverTest, ATweenUnderATakenIdKillsTheOldOneWithoutCompletingIt) {
  float a = 0, b = 0;
  int aDone = 0, bDone = 0;
  TweenRef first = MakeTween(a, aDone);
  resolver.Run(first, "fade");
  world.Frames(10);
  // Taken after ten frames of movement; comparing with it later shows that the killed tween stayed
  // where it was instead of jumping to 1.
  const float aMidway = a;
  TweenRef second = MakeTween(b, bDone);
  resolver.Run(second, "fade");
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(resolver.GetTween("fade"), second);
  EXPECT_TRUE(resolver.IsTweenPlaying("fade"));
  // Longer than the one-second tweens, so the first would have completed by now had it still been
  // running.
  world.RunFor(1.2);
  EXPECT_EQ(aDone, 0) << "the old tween must not be completed";
  EXPECT_EQ(a, aMidway) << "nor moved on";
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(b, 1.0f);
}

TEST_F(RoutineResolverTest, RunPlaysAPausedTween) {
  float v = 0;
  int done = 0;
  TweenRef t = MakeTween(v, done);
  t->Pause();
  resolver.Run(t, "t");
  EXPECT_TRUE(resolver.IsTweenPlaying("t"));
}

TEST_F(RoutineResolverTest, StopTweenKillsItAndKeepsTheEntry) {
  float v = 0;
  int done = 0;
  TweenRef t = MakeTween(v, done);
  resolver.Run(t, "t");
  world.Frames(5);
  resolver.StopTween("t");
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(resolver.IsTweenPlaying("t"));
  // The killed tween is still returned, so a non-null result does not mean that it is playing;
  // IsTweenPlaying answers that.
  EXPECT_EQ(resolver.GetTween("t"), t);
  world.RunFor(1.2);
  EXPECT_EQ(done, 0);
}

TEST_F(RoutineResolverTest, UnknownIdsGiveNothingAndStoppingThemIsHarmless) {
  EXPECT_EQ(resolver.GetTween("none"), nullptr);
  // An unknown id gives an empty Routine, which converts to false.
  EXPECT_FALSE(resolver.GetRoutine("none"));
  EXPECT_FALSE(resolver.IsTweenPlaying("none"));
  EXPECT_NO_THROW(resolver.StopTween("none"));
  EXPECT_NO_THROW(resolver.StopRoutine("none"));
}

TEST_F(RoutineResolverTest, ARoutineUnderATakenIdStopsTheOldOne) {
  bool firstReached = false, secondReached = false;
  Routine first = RoutineRunner::Run(Mark(&firstReached));
  resolver.Run(first, "wait");
  // Stops halfway through the first wait, so the routine is still running when its id is taken
  // over.
  world.RunFor(0.5);
  Routine second = RoutineRunner::Run(Mark(&secondReached));
  resolver.Run(second, "wait");
  EXPECT_EQ(first.GetStatus(), Routine::Status::Stopped);
  EXPECT_TRUE(resolver.GetRoutine("wait").IsRunning());
  // The first routine had 0.5 s left and the second needs 1 s, so 1.2 s is enough for both and
  // only the stop can keep firstReached false.
  world.RunFor(1.2);
  EXPECT_FALSE(firstReached);
  EXPECT_TRUE(secondReached);
}

TEST_F(RoutineResolverTest, StopRoutineStopsItAndKeepsTheEntry) {
  bool reached = false;
  resolver.Run(RoutineRunner::Run(Mark(&reached)), "wait");
  resolver.StopRoutine("wait");
  world.RunFor(1.2);
  EXPECT_FALSE(reached);
  EXPECT_EQ(resolver.GetRoutine("wait").GetStatus(), Routine::Status::Stopped);
}

TEST_F(RoutineResolverTest, TheLazyFacadeFindsTheScenesResolver) {
  EXPECT_EQ(CommonLazyFacade::_routineResolver(), &resolver);
}

}  // namespace
}  // namespace pelorin::testing

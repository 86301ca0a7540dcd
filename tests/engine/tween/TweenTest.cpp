/*
 * Checks what tweens do to values and transforms over time: loops, delays, controls, kills, update
 * stages, delayed calls, sequences and ready-made movements. A tween reads its start through a
 * getter and writes through a setter, so tests look at the animated value itself. Most of them
 * advance manual tweens in steps of 0.05 s, where the expected numbers can be worked out exactly;
 * those about time scale, stages, destroyed targets and delayed calls run whole world frames
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

class TweenTest : public ::testing::Test {
 protected:
  TestWorld world;
  float value = 0.0f;
  TweenManager& Manager() { return TweenManager::Of(world.engine); }

  // The tween works on the fixture's single value, so two of these alive at once would write over
  // each other. Linear easing makes the expected value a plain share of the elapsed time.
  TweenerRef<float> FloatTween(float end, float duration) {
    auto t = Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    t->SetEase(Ease::Linear);
    return t;
  }
  /// Exact steps, free of frame rounding.
  void Step(int times, float dt = 0.05f) {
    // Twenty steps of the default size make one second. Tweens meant to follow them need
    // UpdateType::Manual.
    for (int i = 0; i < times; ++i) Manager().ManualUpdate(dt, dt);
  }
};

// Worked example: 25 steps are 1.25 s, a quarter into the second loop. Restart gives 0.25, Yoyo 1
// - 0.25 = 0.75, Incremental 1 + 0.25 = 1.25. After 210 steps, 10.5 s, ten loops are over and the
// eleventh runs forward again, at 0.5.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  int steps;  // of 0.05 s, on a 1 s tween from 0 to 1
  float expected;
  bool complete;
};

TEST_F(TweenTest, LoopsRestartPingPongAndIncrement) {
  const LoopCase cases[] = {
      {"restart mid second loop", 2, LoopType::Restart, 25, 0.25f, false},
      {"yoyo mid way back", 2, LoopType::Yoyo, 25, 0.75f, false},
      {"incremental second loop", 2, LoopType::Incremental, 25, 1.25f, false},
      {"yoyo ends at the start", 2, LoopType::Yoyo, 40, 0.0f, true},
      {"incremental ends further", 3, LoopType::Incremental, 60, 3.0f, true},
      {"zero loops play once", 0, LoopType::Restart, 20, 1.0f, true},
      {"endless never completes", -1, LoopType::Yoyo, 210, 0.5f, false},
  };
  for (const LoopCase& c : cases) {
    value = 0.0f;
    auto t = FloatTween(1.0f, 1.0f);
    // Without auto-kill a finished tween stays around to be asked whether it is complete. The Kill
    // at the end of the pass then keeps it from writing into the next case.
    t->SetLoops(c.loops, c.type).SetUpdate(UpdateType::Manual).SetAutoKill(false);
    Step(c.steps);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
    EXPECT_EQ(t->IsComplete(), c.complete) << c.name;
    t->Kill();
  }
}

TEST_F(TweenTest, DelayHoldsTheStartAndRelativeCountsFromIt) {
  value = 2.0f;
  auto t = FloatTween(3.0f, 1.0f);
  t->SetRelative().SetDelay(0.5f).SetUpdate(UpdateType::Manual);
  // 0.45 s, one step short of the delay.
  Step(9);  // most of the delay
  EXPECT_FLOAT_EQ(value, 2.0f);
  value = 4.0f;  // the start is read when the delay ends
  // One step ends the delay and ten run the tween: from the new start 4, half of the relative 3
  // gives 5.5.
  Step(11);
  EXPECT_NEAR(value, 5.5f, 1e-4f);
  Step(10);
  EXPECT_NEAR(value, 7.0f, 1e-4f);
  EXPECT_FALSE(t->IsActive());  // auto-killed on completion
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndRunsBackToTheCurrentOne) {
  value = 10.0f;
  auto t = FloatTween(0.0f, 1.0f);
  // Swaps the ends: the given 0 becomes the start and is written at once, before any step, while
  // the current 10 becomes the goal.
  t->From();
  EXPECT_FLOAT_EQ(value, 0.0f);
  t->SetUpdate(UpdateType::Manual);
  Step(10);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  Step(10);
  EXPECT_NEAR(value, 10.0f, 1e-4f);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAskedTo) {
  int completed = 0, killed = 0;
  auto a = FloatTween(1.0f, 1.0f);
  a->SetUpdate(UpdateType::Manual).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Step(4);
  a->Kill();
  // Remembers where the kill left the value, so that any later movement shows.
  const float at = value;
  Step(10);
  EXPECT_FLOAT_EQ(value, at);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  a->Play();
  a->Restart();  // a killed tween ignores every control
  Step(2);
  EXPECT_FLOAT_EQ(value, at);

  auto b = FloatTween(5.0f, 1.0f);
  b->OnComplete([&] { ++completed; });
  // Kill with true jumps to the end value and runs OnComplete. The count was still 0 after the
  // first tween, so the 1 belongs to this one.
  b->Kill(true);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ControlsPauseRewindRestartBackwardsAndComplete) {
  auto t = FloatTween(1.0f, 1.0f);
  // Auto-kill is off because the test goes on controlling the tween after it has completed.
  t->SetUpdate(UpdateType::Manual).SetAutoKill(false).SetDelay(0.5f);
  Step(20);  // delay 0.5 s + 0.5 s
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_TRUE(t->IsPlaying());
  t->Pause();
  Step(5);
  EXPECT_NEAR(value, 0.5f, 1e-4f);
  EXPECT_FALSE(t->IsPlaying());
  t->PlayBackwards();
  // 0.3 s back from 0.5 leaves 0.2. PlayBackwards also ends the pause, with no call to Play.
  Step(6);
  EXPECT_NEAR(value, 0.2f, 1e-4f);
  // 0.5 s is more than the 0.2 s left, so the value must stop at 0 and not run below it.
  Step(10);
  EXPECT_NEAR(value, 0.0f, 1e-4f);
  EXPECT_FALSE(t->IsPlaying());  // stopped at the start
  t->Restart(false);             // without the delay: moves at once
  Step(2);
  EXPECT_NEAR(value, 0.1f, 1e-4f);
  t->Restart();  // with it: waits again
  Step(2);
  EXPECT_NEAR(value, 0.0f, 1e-4f);
  // Called while the delay is still running: completion skips the rest of it and lands on the end
  // value.
  t->Complete();
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_TRUE(t->IsComplete());
  t->Rewind();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, ScaledAndIndependentTweensUnderATimeScale) {
  world.engine.GetTime().SetTimeScale(0.5f);
  float scaled = 0.0f, independent = 0.0f;
  Tweens::To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To<float>([&] { return independent; }, [&](const float& v) { independent = v; }, 1.0f, 1.0f)
      ->SetEase(Ease::Linear)
      .SetUpdate(true);
  // Half a second of real time is a quarter second at scale 0.5. The tolerance is a little more
  // than one frame's movement.
  world.Frames(30);
  EXPECT_NEAR(scaled, 0.25f, 0.02f);
  EXPECT_NEAR(independent, 0.5f, 0.02f);
}

TEST_F(TweenTest, UpdateTypesMoveInTheirOwnStages) {
  float late = 0.0f, fixed = 0.0f, manual = 0.0f;
  auto make = [](float& v, UpdateType type) {
    Tweens::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, 1.0f, 0.2f)
        ->SetEase(Ease::Linear)
        .SetUpdate(type);
  };
  make(late, UpdateType::Late);
  make(fixed, UpdateType::Fixed);
  make(manual, UpdateType::Manual);
  world.Frames(6);  // 0.1 s: five physics steps of 0.02 s
  EXPECT_NEAR(late, 0.5f, 0.05f);
  // One physics step moves this tween by 0.02 / 0.2 = 0.1, so the tolerance allows the count to be
  // one step off.
  EXPECT_NEAR(fixed, 0.5f, 0.11f);
  EXPECT_EQ(manual, 0.0f);
  world.Frames(12);
  EXPECT_FLOAT_EQ(late, 1.0f);
  EXPECT_FLOAT_EQ(fixed, 1.0f);
  // 0.3 s overshoots the 0.2 s duration in a single update; the value must still end exactly at 1.
  Manager().ManualUpdate(0.3f, 0.3f);
  EXPECT_FLOAT_EQ(manual, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
  Entity& e = world.Create("mover");
  auto t = Tweens::Move(e.GetTransform(), Vector3(10, 0, 0), 1.0f);
  int updates = 0;
  t->OnUpdate([&] { ++updates; });
  world.Frames(3);
  EXPECT_GT(updates, 0);
  world.engine.Destroy(e);
  // This frame carries out the destruction, so updates are counted only after it.
  world.Frame();
  const int before = updates;
  world.Frames(3);  // the transform is freed: touching it would be caught by the sanitizer
  EXPECT_EQ(updates, before);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillAllTakesTheLibrarysDelayedCallsButNotTheEngines) {
  int library = 0, engine = 0;
  Tweens::DelayedCall(0.1f, [&] { ++library; });
  world.engine.Delayed().After(0.1, [&] { ++engine; });
  FloatTween(1.0f, 1.0f);
  // The delayed call and the tween make 2; the engine's own call isn't counted and still fires
  // below.
  EXPECT_EQ(Tweens::KillAll(), 2);
  world.Frames(20);
  EXPECT_EQ(library, 0);
  EXPECT_EQ(engine, 1);
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, DelayedCallCountsRealTime) {
  world.engine.GetTime().SetTimeScale(0.0f);
  int real = 0, scaled = 0;
  Tweens::DelayedCall(0.25f, [&] { ++real; });
  Tweens::DelayedCall(
      0.25f, [&] { ++scaled; }, false);
  // About a third of a second, past the 0.25 s. At time scale 0 the call made with false counts
  // game time, which stands still.
  world.Frames(20);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
  Entity& a = world.Create("a");
  Entity& b = world.Create("b");
  auto ta = Tweens::Move(a.GetTransform(), Vector3(1), 1.0f);
  auto tb = Tweens::Move(b.GetTransform(), Vector3(1), 1.0f);
  tb->SetId("door");
  // Move makes the transform the tween's target without being told, so it can be killed through
  // it.
  EXPECT_EQ(Tweens::Kill(a.GetTransform()), 1);
  EXPECT_FALSE(ta->IsActive());
  EXPECT_TRUE(tb->IsActive());
  EXPECT_EQ(Tweens::Kill("door"), 1);
  EXPECT_FALSE(tb->IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksOnOneTimeline) {
  Entity& e = world.Create("box");
  Transform& tr = e.GetTransform();
  std::vector<std::string> journal;
  auto s = Tweens::NewSequence();
  auto first = Tweens::Move(tr, Vector3(1, 0, 0), 0.5f);
  first->SetEase(Ease::Linear);
  // Built while the box is still at the origin, but its start must be read when its turn comes.
  // Read now, x would be 0.5 at 0.75 s, not 1.
  auto second = Tweens::Move(tr, Vector3(1, 2, 0), 0.5f);
  second->SetEase(Ease::Linear).OnComplete([&] { journal.push_back("second done"); });
  auto spin = Tweens::Scale(tr, 3.0f, 0.5f);
  spin->SetEase(Ease::Linear);
  // Append puts an item at the end, Join starts it together with the last appended tween. So first
  // takes 0 to 0.5 s, the callback sits at 0.5 s, and second and spin share 0.5 to 1 s.
  s->Append(first).AppendCallback([&] { journal.push_back("halfway"); }).Append(second).Join(spin);
  // The update type is set on the sequence alone, which then moves its tweens.
  s->SetUpdate(UpdateType::Manual).OnComplete([&] { journal.push_back("sequence done"); });
  EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
  Step(5);
  EXPECT_NEAR(tr.GetPosition().x, 0.5f, 1e-4f);
  Step(10);
  EXPECT_NEAR(tr.GetPosition().y, 1.0f, 1e-4f);  // the second move started where the first ended
  EXPECT_NEAR(tr.GetPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(tr.GetLocalScale().x, 2.0f, 1e-4f);
  Step(5);
  // A tween inside reports its end before the sequence reports its own.
  EXPECT_EQ(journal, (std::vector<std::string>{"halfway", "second done", "sequence done"}));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, LoopingSequenceStartsOverEachLoop) {
  int cues = 0;
  auto s = Tweens::NewSequence();
  s->Append(FloatTween(1.0f, 0.5f)).AppendCallback([&] { ++cues; });
  s->SetLoops(3).SetUpdate(UpdateType::Manual);
  // The extra step keeps rounding in the sum of 30 steps from leaving the last loop just short of
  // its end.
  Step(31);  // three loops of 0.5 s, and a little
  EXPECT_EQ(cues, 3);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, RotationModes) {
  Entity& e = world.Create("spinner");
  Transform& tr = e.GetTransform();
  auto fast = Tweens::Rotate(tr, Vector3(0, 270, 0), 1.0f);
  fast->SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
  Step(10);
  // Halfway along -90 is -45, which reads as 315; the long way would read 135.
  EXPECT_NEAR(tr.GetEulerAngles().y, 315.0f, 0.1f);  // the short way round: -90
  fast->Kill();

  tr.SetRotation(IdentityRotation());
  auto beyond = Tweens::Rotate(tr, Vector3(0, 720, 0), 1.0f, RotateMode::FastBeyond360);
  beyond->SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
  int passesThroughHalfTurn = 0;
  // Each step turns 36 degrees, so 180 is met at step 5 and again, as 540, at step 15. Reduced to
  // the short way, 720 would mean no turn at all.
  for (int i = 0; i < 20; ++i) {
    Step(1);
    if (std::abs(tr.GetEulerAngles().y - 180.0f) < 0.1f) ++passesThroughHalfTurn;
  }
  EXPECT_EQ(passesThroughHalfTurn, 2);  // two whole turns
}

TEST_F(TweenTest, JumpPunchAndShakeEndWhereTheyShould) {
  Entity& e = world.Create("hopper");
  Transform& tr = e.GetTransform();
  // Two hops in one second last 0.5 s each, so the first peaks at 0.25 s, when a quarter of the 4
  // units is covered.
  auto jump = Tweens::Jump(tr, Vector3(0, 0, 4), 2.0f, 2, 1.0f);
  jump->SetUpdate(UpdateType::Manual);
  Step(5);
  EXPECT_NEAR(tr.GetPosition().y, 2.0f, 1e-4f);  // top of the first hop
  EXPECT_NEAR(tr.GetPosition().z, 1.0f, 1e-4f);
  Step(5);
  EXPECT_NEAR(tr.GetPosition().y, 0.0f, 1e-4f);
  Step(10);
  EXPECT_NEAR(glm::length(tr.GetPosition() - Vector3(0, 0, 4)), 0.0f, 1e-4f);

  auto punch = Tweens::PunchScale(tr, Vector3(0.5f), 0.4f, 6, 0.5f);
  punch->SetUpdate(UpdateType::Manual);
  float widest = 1.0f, narrowest = 1.0f;
  // Eight steps cover the 0.4 s. Peaks can fall between steps, so the widest and narrowest sizes
  // are held to bounds, not exact values.
  for (int i = 0; i < 8; ++i) {
    Step(1);
    widest = std::max(widest, tr.GetLocalScale().x);
    narrowest = std::min(narrowest, tr.GetLocalScale().x);
  }
  EXPECT_GT(widest, 1.2f);
  EXPECT_LT(narrowest, 1.0f);
  EXPECT_GT(narrowest, 1.0f - 0.5f * 0.5f);  // elasticity halves the swings back
  EXPECT_NEAR(tr.GetLocalScale().x, 1.0f, 1e-4f);

  const Vector3 home = tr.GetLocalPosition();
  auto shake = Tweens::ShakePosition(tr, 0.5f, Vector3(1.0f), 20, 90.0f);
  shake->SetUpdate(UpdateType::Manual);
  float farthest = 0.0f;
  for (int i = 0; i < 10; ++i) {
    Step(1);
    farthest = std::max(farthest, glm::length(tr.GetLocalPosition() - home));
  }
  EXPECT_GT(farthest, 0.05f);
  // With a strength of 1 on each axis the offset can't be longer than the diagonal of (1, 1, 1),
  // the root of 3.
  EXPECT_LE(farthest, std::sqrt(3.0f) + 1e-4f);
  EXPECT_NEAR(glm::length(tr.GetLocalPosition() - home), 0.0f, 1e-4f);
}

TEST_F(TweenTest, DesignerCurveEasesTheTween) {
  auto t = FloatTween(10.0f, 1.0f);
  t->SetEase(AnimationCurve::Linear(0, 0, 1, 0.5f)).SetUpdate(UpdateType::Manual);
  // The curve rises to 0.5 only, so halfway it gives 0.25, and a quarter of 10 is 2.5.
  Step(10);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenTest, ColourAndAlpha) {
  Color c(1, 0, 0, 1);
  auto get = [&] { return c; };
  auto set = [&](const Color& v) { c = v; };
  Tweens::ColorTo(get, set, Color(0, 0, 1, 1), 1.0f)->SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
  // Runs beside the colour tween on the same variable. It must take red and blue from the current
  // colour each time; putting back those of its start would undo the other tween's change.
  Tweens::Fade(get, set, 0.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
  Step(10);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace pelorin::testing

/*
 * Checks the life of an animation through a simple movement: when it starts, how it loops, waits,
 * chains and stops, what it reports, and when it destroys its target. The fixture configures a
 * movement on a dormant entity, and activating the entity then resets the animation and, by
 * default, plays it. Simulated time is advanced to just before or just after an expected moment,
 * and the target's x position shows how far the move has come. A completion counter shared by the
 * animations of a test tells whether the end was reported.
 */
#include "presentation/QAnimation.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "AnimationTestWorld.h"
#include "engine/core/Failure.h"
#include "engine/core/Random.h"
#include "level/Health.h"
#include "presentation/MovementAnimation.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

// A movement that counts its backward legs.
class CountingMovement : public MovementAnimation {
 public:
  int backwardLegs = 0;

 protected:
  // Counted when a backward leg begins, not when it ends: the loop pause test reads 1 while the
  // target is still on its way back.
  void OnLoop() override { ++backwardLegs; }
};

class QAnimationTest : public ::testing::Test {
 protected:
  /// A linear move of the entity to x = 1 over 0.5 s, configured by `setup` before it comes alive.
  template <class A = CountingMovement, class F>
  A& Make(Entity& e, F&& setup) {
    // The defaults are set before `setup` runs, so a test can override any of them. The entity
    // must still be dormant here, since enabling it reads these fields.
    A& a = e.AddComponent<A>();
    a._endPoint = Vector3(1, 0, 0);
    a.duration = 0.5f;
    a._ease = Ease::Linear;
    // All animations made by one fixture add to the same counter, so two chained ones bring it to
    // 2.
    a.Completed.Add([this] { ++completed; });
    setup(a);
    return a;
  }
  template <class A = CountingMovement>
  A& Make(Entity& e) {
    return Make<A>(e, [](A&) {});
  }

  AnimationTestWorld world;
  int completed = 0;
};

TEST_F(QAnimationTest, LoopCountsDecideLegsCompletionAndTheTargetsDeath) {
  // One row gives a loop setting and what must be seen after it. A forward and a backward leg
  // together count as two loops, so both 3 and 4 end after two backward legs with the count at 4,
  // which equals only the latter.
  struct Case {
    int loops;
    bool destroyOnFinish;
    int backwardLegs;
    int completed;
    bool targetDies;
    float endX;
  };
  const Case cases[] = {
      {0, false, 0, 0, false, 1},  // plays once, reports nothing
      {0, true, 0, 0, false, 1},   // and nothing kills it
      {1, false, 0, 1, false, 1}, {1, true, 0, 1, true, 1},
      {3, true, 2, 0, false, 0},   // the count passes 3 without equalling it
      {4, false, 2, 0, false, 0},  // a looped animation reports only with _destroyOnFinish
      {4, true, 2, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("loops " + std::to_string(c.loops) + (c.destroyOnFinish ? ", destroy on finish" : ""));
    // The fixture lives through all the rows, so the count is cleared for each one.
    completed = 0;
    Entity& e = world.Dormant("Mover");
    auto& a = Make(e, [&](CountingMovement& m) {
      m._loops = c.loops;
      m._destroyOnFinish = c.destroyOnFinish;
    });
    // These references turn empty when the target dies. The plain `e` and `a` would then dangle,
    // so they are used after the run only behind the check of `animation`.
    Ref<Entity> entity(&e);
    Ref<CountingMovement> animation(&a);
    e.SetActive(true);
    // Four seconds outlast the longest row: four legs of 0.5 s take 2 s, and the kill delay
    // follows.
    world.RunFor(4.0);
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(!entity, c.targetDies);
    if (animation) {
      EXPECT_EQ(animation->backwardLegs, c.backwardLegs);
      EXPECT_NEAR(world.X(e), c.endX, 1e-4f);
      world.GetEngine().DestroyNow(e);
    }
  }
}

TEST_F(QAnimationTest, EndlessLoopsPingPongForEverWithoutCompleting) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) {
    m._loops = -1;
    // Has no effect on an endless loop: there is no last leg, so the target must stay alive.
    m._destroyOnFinish = true;
  });
  e.SetActive(true);
  world.RunFor(5.0);
  const int legs = a.backwardLegs;
  // Ten legs of 0.5 s fit into 5 s, five of them backward; asking for four leaves room for the
  // frames lost between legs.
  EXPECT_GE(legs, 4);
  world.RunFor(3.0);
  EXPECT_GT(a.backwardLegs, legs);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(e.IsAlive());
}

TEST_F(QAnimationTest, LoopPausesWaitBetweenLegsAndCycles) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) {
    m._loops = 2;
    m.delayBetweenYoyo = 0.5f;
  });
  e.SetActive(true);
  // The first leg ends at 0.5 s and the pause lasts until 1 s, so 0.75 s falls inside it. At 1.25
  // s the backward leg is about half done.
  world.RunFor(0.75);
  EXPECT_NEAR(world.X(e), 1.0f, 1e-4f) << "resting at the far end between the legs";
  EXPECT_EQ(a.backwardLegs, 0);
  world.RunFor(0.5);
  EXPECT_EQ(a.backwardLegs, 1);
  EXPECT_LT(world.X(e), 1.0f);
}

TEST_F(QAnimationTest, AStartDelayHoldsOnlyTheFirstPlayAfterAReset) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) { m.startDelay = 0.5f; });
  e.SetActive(true);
  // The delay ends at 0.5 s and the move at 1 s, so the checks at 0.45 s and 1.1 s stand on either
  // side of both.
  world.RunFor(0.45);
  EXPECT_FLOAT_EQ(world.X(e), 0.0f) << "still waiting";
  world.RunFor(0.65);
  EXPECT_NEAR(world.X(e), 1.0f, 1e-4f);

  a.Restart();
  // Three frames are 0.05 s, a tenth of the move, so x is near 0.1. If the delay held again it
  // would still be 0.
  world.Frames(3);
  EXPECT_GT(world.X(e), 0.0f) << "a later restart starts at once";
  EXPECT_LT(world.X(e), 0.2f);

  // Enabling again resets: the delay holds once more.
  world.RunFor(0.6);
  // The restarted move has finished at x = 1 by now, so the 0 read after enabling can only come
  // from the rewind.
  e.SetActive(false);
  e.SetActive(true);
  EXPECT_FLOAT_EQ(world.X(e), 0.0f) << "rewound to the start";
  world.RunFor(0.4);
  EXPECT_FLOAT_EQ(world.X(e), 0.0f);
  world.RunFor(0.7);
  EXPECT_NEAR(world.X(e), 1.0f, 1e-4f);
}

TEST_F(QAnimationTest, AChainedAnimationStartsOnlyAfterItsPredecessor) {
  // Both children hang under a dormant root, so neither animation comes alive before the chain
  // between them is set.
  Entity& root = world.Dormant("Door");
  Entity& first = world.Create("Leaf", root);
  Entity& second = world.Create("Handle", root);
  // Made before its predecessor, whose list of followers needs a reference to it.
  auto& b = Make<MovementAnimation>(second);  // set to play on enable, but chained
  auto& a = Make(first, [&](CountingMovement& m) { m._onComplete = {Ref<QAnimation>(&b)}; });
  (void)a;
  root.SetActive(true);
  // Being listed as a follower overrides the play-on-enable mode; otherwise both would move at
  // once.
  EXPECT_EQ(b.GetPlayMode(), AnimationPlayMode::PlayByScript);
  world.RunFor(0.45);
  EXPECT_GT(world.X(first), 0.5f);
  EXPECT_FLOAT_EQ(world.X(second), 0.0f);
  // At 0.75 s the first has rested since 0.5 s and the second, started by that completion, is
  // about halfway.
  world.RunFor(0.3);
  EXPECT_NEAR(world.X(first), 1.0f, 1e-4f);
  EXPECT_GT(world.X(second), 0.0f);
  world.RunFor(0.6);
  EXPECT_NEAR(world.X(second), 1.0f, 1e-4f);
  EXPECT_EQ(completed, 2) << "each reports its own completion";
}

TEST_F(QAnimationTest, ARelativeMovementPlayedTwiceContinuesFromWhereItEnded) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) {
    // A relative end point is added to the place where a play begins, so the plays end at 0 + 1 =
    // 1 and 1 + 1 = 2.
    m._isRelative = true;
    m._playMode = AnimationPlayMode::PlayByScript;
  });
  e.SetActive(true);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(world.X(e), 0.0f) << "script-driven: nothing until asked";
  a.Play();
  world.RunFor(0.6);
  EXPECT_NEAR(world.X(e), 1.0f, 1e-4f);
  a.Play();
  world.RunFor(0.6);
  EXPECT_NEAR(world.X(e), 2.0f, 1e-4f);
  EXPECT_EQ(world.LogCount(LogLevel::Info, "Play"), 2);
  EXPECT_EQ(completed, 1) << "completion is attached on the first play only";
}

// The death is scheduled when the tween is built, for duration + kill delay, whether or not the tween
// has finished by then (here a start delay holds it back).
TEST_F(QAnimationTest, DestroyOnFinishKillsTheTargetDurationPlusKillDelayAfterTheBuild) {
  Entity& e = world.Dormant("Mover");
  Make(e, [](CountingMovement& m) {
    m._destroyOnFinish = true;
    // The move would end at 0.3 + 0.5 = 0.8 s, but the target is already gone by 0.58 s, so the
    // start delay does not postpone the death.
    m.startDelay = 0.3f;
  });
  Ref<Entity> entity(&e);
  e.SetActive(true);
  world.RunFor(0.53);
  ASSERT_TRUE(entity);
  EXPECT_LT(world.X(e), 1.0f);
  world.RunFor(0.05);
  EXPECT_FALSE(entity);
  EXPECT_EQ(completed, 0) << "killed before it could finish";
}

TEST_F(QAnimationTest, DestroyOnFinishGoesThroughTheTargetsHealth) {
  Entity& target = world.Create("Crate");
  Health& health = target.AddComponent<Health>();
  int died = 0;
  // Died is raised only if the death passes through Health; destroying the entity directly would
  // leave the count at 0.
  health.Died.Add([&] { ++died; });
  Entity& e = world.Dormant("Animator");
  Make(e, [&](CountingMovement& m) {
    m._destroyOnFinish = true;
    // The target is not the animation's own entity, so this also shows that the target is what
    // dies.
    m.SetTarget(target.GetTransform());
  });
  Ref<Entity> targetRef(&target);
  e.SetActive(true);
  world.RunFor(0.7);
  EXPECT_EQ(died, 1);
  EXPECT_FALSE(targetRef);
}

TEST_F(QAnimationTest, EnablingAgainDrawsTheRangedValuesAfresh) {
  Random::Global().Seed(7);
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) {
    m.isRandomnessSupported = true;
    // Without end-point mode the destination comes from the range in `_to`, along the axis, which
    // is x here.
    m.isEndPointModee = false;
    m._to = {1.0f, 100.0f};
    m._duration = {0.1f, 0.2f};
  });
  std::set<float> destinations;
  for (int i = 0; i < 5; ++i) {
    e.SetActive(true);
    world.Frame();
    const float x = a.Destination().x;
    EXPECT_GE(x, 1.0f);
    EXPECT_LE(x, 100.0f);
    destinations.insert(x);
    e.SetActive(false);
  }
  // One repeated draw among the five is tolerated; a value kept from the first activation would
  // leave the set with a single entry.
  EXPECT_GE(destinations.size(), 4u);
}

TEST_F(QAnimationTest, ANegativeTargetRangeIsDrawnOnEveryRead) {
  Random::Global().Seed(3);
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) {
    m.isRandomnessSupported = true;
    m._to = {-5.0f, -1.0f};
    m._playMode = AnimationPlayMode::PlayByScript;
  });
  std::set<float> reads;
  // No value is kept while the draw is negative, so two reads disagree. Code that needs one
  // consistent value must read it once and hold on to it.
  for (int i = 0; i < 4; ++i) reads.insert(a.CalculatedTo());
  EXPECT_EQ(reads.size(), 4u);
  a._to = {2.0f, 9.0f};
  const float first = a.CalculatedTo();
  EXPECT_FLOAT_EQ(a.CalculatedTo(), first) << "a non-negative draw is kept";
}

// Without a cycle pause Stop only pauses the tween (a looping routine would restart it at its next leg).
TEST_F(QAnimationTest, StopPausesTheTweenOrEndsTheLoopByTheCyclePause) {
  Entity& paused = world.Dormant("Paused");
  auto& p = Make(paused);
  Entity& looping = world.Dormant("Looping");
  auto& l = Make(looping, [](CountingMovement& m) {
    m._loops = -1;
    // The cycle pause decides what Stop does: with it the running leg plays out and the loop ends,
    // without it the tween freezes where it is.
    m.delayBetweenCycles = 0.5f;
  });
  paused.SetActive(true);
  looping.SetActive(true);
  world.RunFor(0.2);
  EXPECT_EQ(p.Stop(), &p);
  EXPECT_EQ(l.Stop(), &l);
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_TRUE(l.IsPlaying()) << "the tween runs on; only the loop ends";
  const float x = world.X(paused);
  world.RunFor(2.0);
  EXPECT_FLOAT_EQ(world.X(paused), x);
  // The forward leg was 0.2 s in when stopped; it still finishes and the target stays at the far
  // end.
  EXPECT_NEAR(world.X(looping), 1.0f, 1e-4f) << "no backward leg any more";
  EXPECT_EQ(l.backwardLegs, 0);
}

TEST_F(QAnimationTest, FailuresCarryTheirMessages) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) { m._playMode = AnimationPlayMode::PlayByScript; });
  e.SetActive(true);
  // Stop returns the animation itself when it had a tween to act on and null when there was none,
  // so its result must be checked before chaining a call.
  EXPECT_EQ(a.Stop(), nullptr) << "nothing to stop yet";
  try {
    a.SetUpdateType(UpdateType::Late);
    ADD_FAILURE() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), QAnimation::kNoTweenForUpdateType);
  }
  a.isDurationDataMode = true;
  try {
    (void)a.Duration();
    ADD_FAILURE() << "expected a failure";
  } catch (const Failure& failure) {
    EXPECT_STREQ(failure.what(), QAnimation::kNoDurationData);
  }
  auto data = std::make_shared<DurationData>();
  // Equal bounds make the draw certain, so the duration can be compared exactly.
  data->value = {2.0f, 2.0f};
  a.SetDurationData(data);
  EXPECT_FLOAT_EQ(a.CalculatedDuration(), 2.0f);
  // ReInit builds the tween without playing it. That is what lets SetUpdateType succeed here after
  // failing above.
  a.ReInit(false);
  a.SetUpdateType(UpdateType::Late);
  EXPECT_EQ(a.CurrentTween()->GetUpdateType(), UpdateType::Late);
}

TEST_F(QAnimationTest, AnInactiveTargetEndsThePlayQuietly) {
  Entity& target = world.Create("Target");
  Entity& e = world.Dormant("Animator");
  auto& a = Make(e, [&](CountingMovement& m) {
    m.SetTarget(target.GetTransform());
    m._playMode = AnimationPlayMode::PlayByScript;
  });
  e.SetActive(true);
  target.SetActive(false);
  a.Play();
  // The target is switched on again before any time passes, so a play that was merely suspended
  // would now move it. It stays at 0: the play was dropped and not counted.
  target.SetActive(true);
  world.RunFor(0.6);
  EXPECT_FLOAT_EQ(world.X(target), 0.0f);
  EXPECT_EQ(a.Plays(), 0);
  EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
}

// Only an inactive target stops a play: an animation switched off itself (its component, or its own
// entity) still plays its active target when asked.
TEST_F(QAnimationTest, AnAnimationSwitchedOffItselfStillPlaysItsActiveTarget) {
  enum class Off { Component, OwnEntity };
  const std::pair<const char*, Off> cases[] = {{"component disabled", Off::Component},
                                               {"own entity inactive", Off::OwnEntity}};
  for (auto [name, off] : cases) {
    SCOPED_TRACE(name);
    world.log.Clear();
    completed = 0;
    Entity& target = world.Create("Target");
    Entity& e = world.Dormant("Animator");
    auto& a = Make(e, [&](CountingMovement& m) {
      // With the target on another entity, switching the animator off leaves the target active.
      m.SetTarget(target.GetTransform());
      m._playMode = AnimationPlayMode::PlayByScript;
      m.startDelay = 0.2f;
    });
    e.SetActive(true);
    if (off == Off::Component) a.SetEnabled(false);
    else e.SetActive(false);
    a.Play();
    // 0.15 s lies within the 0.2 s delay; at 0.85 s the move, due to end at 0.7 s, is over.
    world.RunFor(0.15);
    EXPECT_FLOAT_EQ(world.X(target), 0.0f) << "the start delay holds";
    world.RunFor(0.7);
    EXPECT_NEAR(world.X(target), 1.0f, 1e-4f);
    EXPECT_EQ(a.Plays(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(world.log.Contains(LogLevel::Error, ""));
    world.GetEngine().DestroyNow(e);
    world.GetEngine().DestroyNow(target);
  }
}

// A play started while the animation was switched off is not stopped by its owner's switch (there was
// none); it must still notice the animation being destroyed during its start delay, or being switched
// on and off again.
TEST_F(QAnimationTest, APlayStartedSwitchedOffEndsWithTheAnimation) {
  enum class End { Destroyed, SwitchedOnAndOff };
  for (End end : {End::Destroyed, End::SwitchedOnAndOff}) {
    SCOPED_TRACE(end == End::Destroyed ? "destroyed" : "switched on and off");
    Entity& target = world.Create("Target");
    Entity& e = world.Dormant("Animator");
    auto& a = Make(e, [&](CountingMovement& m) {
      m.SetTarget(target.GetTransform());
      m._playMode = AnimationPlayMode::PlayByScript;
      m.startDelay = 0.3f;
    });
    Ref<Entity> animator(&e);
    e.SetActive(true);
    a.SetEnabled(false);
    a.Play();
    // The play is still waiting in its 0.3 s delay when the animation is destroyed or switched, so
    // the target has not moved yet.
    world.RunFor(0.1);
    if (end == End::Destroyed) {
      world.GetEngine().DestroyNow(e);
    } else {
      // Switching on and then off gives the waiting play a disable to notice; it was already off
      // when the play began.
      a.SetEnabled(true);
      a.SetEnabled(false);
    }
    // Delay and move together take 0.8 s, so a play that survived would have carried the target to
    // 1 by now.
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(world.X(target), 0.0f);
    // The reference is empty if the animator was destroyed above, so it is removed only in the
    // other case.
    if (animator) world.GetEngine().DestroyNow(*animator);
    world.GetEngine().DestroyNow(target);
  }
}

TEST_F(QAnimationTest, ChainDurationAddsTheLongestChainAndSurvivesARing) {
  Entity& e = world.Dormant("Chain");
  auto& a = Make(e, [](CountingMovement& m) { m._playMode = AnimationPlayMode::PlayByScript; });
  auto& b = Make(e, [](CountingMovement& m) { m.duration = 1.0f; });
  auto& c = Make(e, [](CountingMovement& m) { m.duration = 0.25f; });
  a._onComplete = {Ref<QAnimation>(&b), Ref<QAnimation>(&c), Ref<QAnimation>()};
  // Leads back to the start of the chain. The walk must not count an animation twice, or it would
  // never end: 0.5 + the longer of 1 and 0.25 gives 1.5, and the empty reference adds nothing.
  b._onComplete = {Ref<QAnimation>(&a)};
  EXPECT_FLOAT_EQ(a.ChainDuration(), 1.5f);
  EXPECT_FLOAT_EQ(c.ChainDuration(), 0.25f);
}

TEST_F(QAnimationTest, PlayToAnEndPointResetsAndReportsToTheCaller) {
  Entity& e = world.Dormant("Mover");
  auto& a = Make(e, [](CountingMovement& m) { m._playMode = AnimationPlayMode::PlayByScript; });
  e.SetActive(true);
  int called = 0;
  // The point given here replaces the configured (1, 0, 0). The callback is called besides the
  // Completed event, not in place of it, so both counts reach 1.
  a.Play(Vector3(0, 3, 0), [&] { ++called; });
  world.RunFor(0.6);
  EXPECT_NEAR(e.GetTransform().GetPosition().y, 3.0f, 1e-4f);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(completed, 1);
}

}  // namespace

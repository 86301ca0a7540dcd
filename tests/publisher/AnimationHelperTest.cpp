/*
 * Steps the animation routines frame by frame with a fixed frame time and checks the values they
 * hand out or write to their targets. RoutineRunner::Run performs the first step at once, in the
 * current frame, and each later world.Frame performs one more, so a routine is always one step
 * ahead of the frames counted after its start. The tests cover the basic Animate routine with its
 * curve, the property animations built for particular components, and then stopping, destroyed
 * targets, shaking and parallel runs.
 */
#include "publisher/AnimationHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Frames of a quarter second against one-second animations: every step lands on an exact fraction.
constexpr float kStep = 0.25f;

class AnimationHelperTest : public ::testing::Test {
 protected:
  // Run's first step uses the current frame's time, so without this frame the first value of a
  // one-second animation would not be 0.25.
  AnimationHelperTest() { world.Frame(kStep); }  // the clock now reports frames of kStep

  /// Runs frames until the routine is done; the frames it took.
  int RunToEnd(const Routine& routine, int limit = 100) {
    // Counts only frames after the start, not the step Run already took. A routine that never
    // finishes returns `limit` instead of hanging the test, so callers can compare the result with
    // it.
    int frames = 0;
    while (!routine.IsDone() && frames < limit) {
      world.Frame(kStep);
      ++frames;
    }
    return frames;
  }

  TestWorld world;
};

// `values` is one longer than `framesToEnd` in each row, as Run makes the first call before any
// counted frame.
struct AnimateCase {
  const char* name;
  float duration;
  float tInitial;
  float tDirection;
  std::vector<float> values;  // what the lerp function hears, first call included
  int framesToEnd;
};

TEST_F(AnimationHelperTest, AnimateStepsBeforeEachCallAndEndsWithTheCurvesEnd) {
  // A step is frame time over duration times direction. Forwards, 0.25 / 1 gives 0.25, 0.5, 0.75
  // and 1; then the end value is heard twice more before the routine is done. At half the duration
  // the step is 0.25 / 0.5 = 0.5, so 1 is reached on the second call. Steps past the end are held
  // at it, and a start of 1.5 skips the stepping and makes just the closing call.
  const AnimateCase cases[] = {
      {"forwards", 1.0f, 0.0f, 1.0f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}, 5},
      {"backwards from the end", 1.0f, 1.0f, -1.0f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.0f}, 5},
      {"twice as fast", 0.5f, 0.0f, 1.0f, {0.5f, 1.0f, 1.0f, 1.0f}, 3},
      {"no duration: the end at once, done in the next frame", 0.0f, 0.0f, 1.0f, {1.0f, 1.0f}, 1},
      {"starting outside 0..1 ends at once", 1.0f, 1.5f, 1.0f, {1.0f}, 0},
  };
  for (const AnimateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> heard;
    Routine routine = RoutineRunner::Run(AnimationHelper::Animate(
        c.duration, [&heard](float v) { heard.push_back(v); }, std::nullopt, c.tInitial, c.tDirection));
    EXPECT_EQ(RunToEnd(routine), c.framesToEnd);
    EXPECT_EQ(heard, c.values);
  }
}

TEST_F(AnimationHelperTest, TheCurveShapesTheValues) {
  std::vector<float> heard;
  // The curve runs from 10 at time 0 to 20 at time 1, so the first step at 0.25 gives 10 + 0.25 *
  // 10 = 12.5. Its values aren't clamped to 0..1; only the time is held at the end.
  Routine routine = RoutineRunner::Run(AnimationHelper::Animate(
      1.0f, [&heard](float v) { heard.push_back(v); }, AnimationCurve::Linear(0.0f, 10.0f, 1.0f, 20.0f)));
  RunToEnd(routine);
  EXPECT_EQ(heard, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f, 20.0f, 20.0f}));
}

TEST_F(AnimationHelperTest, AZeroDurationInAPausedFrameStillEndsOnTheCurvesEnd) {
  world.Frame(0.0f);  // no game time in this frame: the step would otherwise be 0 / 0
  ASSERT_EQ(world.engine.GetTime().DeltaTime(), 0.0f);
  std::vector<float> heard;
  Routine routine = RoutineRunner::Run(AnimationHelper::Animate(0.0f, [&heard](float v) { heard.push_back(v); }));
  // One more frame without game time has to be enough, so finishing can't depend on time passing.
  world.Frame(0.0f);
  EXPECT_TRUE(routine.IsDone());
  EXPECT_EQ(heard, (std::vector<float>{1.0f, 1.0f}));
}

// Each property animation at the half-way step of a linear one-second run, and at its end.
TEST_F(AnimationHelperTest, EachPropertyAnimationBlendsFromStartToEnd) {
  Entity& parent = world.Create("Parent");
  // The offset makes world and local positions differ: at world x = 1 the child's local x is 1 -
  // 10 = -9, and at world x = 2 it is -8. An animation that wrote the wrong space would fail
  // there.
  parent.GetTransform().SetPosition({10, 0, 0});
  Entity& e = world.Create("Target", parent);
  auto& rect = e.AddComponent<RectTransform>();
  auto& image = e.AddComponent<Image>();
  Entity& label = world.Create("Label");
  auto& text = label.AddComponent<Text>();
  auto material = std::make_shared<Material>();
  Transform& t = e.GetTransform();
  const Quaternion quarter = EulerToQuaternion({0, 0, 90});

  // `start` is a function so that each animation begins only when its turn comes. Several cases
  // drive the same transform, and starting them together would let them overwrite each other.
  // `read` fetches the property afresh at both checks.
  struct Case {
    const char* name;
    std::function<Routine()> start;
    std::function<std::vector<float>()> read;
    std::vector<float> half, end;
  };
  const Case cases[] = {
      {"local position",
       [&] {
         return AnimationHelper::AnimateLocalPosition(1, t, {0, 0, 0}, {2, 4, 6});
       },
       [&] {
         return std::vector<float>{t.GetLocalPosition().x, t.GetLocalPosition().y, t.GetLocalPosition().z};
       },
       {1, 2, 3},
       {2, 4, 6}},
      {"world position",
       [&] {
         return AnimationHelper::AnimateGlobalPosition(1, t, {0, 0, 0}, {2, 4, 6});
       },
       [&] {
         return std::vector<float>{t.GetPosition().x, t.GetPosition().y, t.GetLocalPosition().x};
       },
       {1, 2, -9},
       {2, 4, -8}},
      {"anchored position",
       [&] {
         return AnimationHelper::AnimateAnchoredPosition(1, rect, {0, 0}, {100, -50});
       },
       [&] {
         return std::vector<float>{rect.GetAnchoredPosition().x, rect.GetAnchoredPosition().y};
       },
       {50, -25},
       {100, -50}},
      {"local scale",
       [&] {
         return AnimationHelper::AnimateLocalScale(1, t, {1, 1, 1}, {3, 5, 1});
       },
       [&] {
         return std::vector<float>{t.GetLocalScale().x, t.GetLocalScale().y, t.GetLocalScale().z};
       },
       {2, 3, 1},
       {3, 5, 1}},
      {"local Euler angles",
       [&] {
         return AnimationHelper::AnimateLocalEulerAngles(1, t, {0, 0, 0}, {0, 0, 60});
       },
       [&] { return std::vector<float>{t.GetLocalEulerAngles().z}; },
       {30},
       {60}},
      {"world Euler angles",
       [&] {
         return AnimationHelper::AnimateGlobalEulerAngles(1, t, {0, 0, 20}, {0, 0, 80});
       },
       [&] { return std::vector<float>{t.GetEulerAngles().z}; },
       {50},
       {80}},
      {"local rotation",
       [&] { return AnimationHelper::AnimateLocalRotation(1, t, IdentityRotation(), quarter); },
       [&] { return std::vector<float>{t.GetLocalEulerAngles().z}; },
       {45},
       {90}},
      {"world rotation",
       [&] { return AnimationHelper::AnimateGlobalRotation(1, t, IdentityRotation(), quarter); },
       [&] { return std::vector<float>{t.GetEulerAngles().z}; },
       {45},
       {90}},
      {"image colour",
       [&] {
         return AnimationHelper::AnimateImageColor(1, image, {0, 0, 0, 0}, {1, 0.5f, 0, 1});
       },
       [&] {
         return std::vector<float>{image.GetColor().r, image.GetColor().g, image.GetColor().a};
       },
       {0.5f, 0.25f, 0.5f},
       {1, 0.5f, 1}},
      {"text colour",
       [&] {
         return AnimationHelper::AnimateTextColor(1, text, {1, 1, 1, 1}, {0, 0, 0, 0});
       },
       [&] {
         return std::vector<float>{text.GetColor().r, text.GetColor().a};
       },
       {0.5f, 0.5f},
       {0, 0}},
      {"material colour",
       [&] {
         return AnimationHelper::AnimateMaterialColor(1, material, "_Color", {0, 0, 0, 1}, {0, 1, 0, 1});
       },
       [&] { return std::vector<float>{material->GetColor().g}; },
       {0.5f},
       {1}},
  };
  // ASSERT_EQ returns from this lambda only, which still keeps the loop from indexing past a
  // shorter vector. The tolerance absorbs rounding in the conversions between angles and
  // quaternions.
  auto expectNear = [](const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run already takes the step to t = 0.25, so a single frame more reaches the half-way point.
    Routine routine = RoutineRunner::Run(c.start());
    world.Frame(kStep);  // the second step: t = 0.5
    expectNear(c.read(), c.half);
    RunToEnd(routine);
    expectNear(c.read(), c.end);
  }
}

TEST_F(AnimationHelperTest, AStoppedAnimationLeavesThePropertyWhereItWasAndAGoneTargetIsLeftAlone) {
  Entity& e = world.Create("Target");
  Routine routine =
      RoutineRunner::Run(AnimationHelper::AnimateLocalPosition(1, e.GetTransform(), {0, 0, 0}, {4, 0, 0}));
  world.Frame(kStep);
  routine.Stop();
  // The start and one frame brought x to 4 * 0.5 = 2. These six frames are 1.5 seconds, more than
  // the whole animation, so a routine still running would have reached 4.
  world.Frames(6, kStep);
  EXPECT_FLOAT_EQ(e.GetTransform().GetLocalPosition().x, 2.0f);

  Entity& gone = world.Create("Gone");
  Routine orphan = RoutineRunner::Run(AnimationHelper::ShakeLocalPosition(1, gone.GetTransform(), {0, 0, 0}));
  // The target goes after the first step, while the routine still has steps to take. It must
  // finish by itself, below RunToEnd's limit of 100, and without being marked as failed.
  world.engine.DestroyNow(gone);
  EXPECT_LT(RunToEnd(orphan), 100);
  EXPECT_FALSE(orphan.IsFailed());
}

TEST_F(AnimationHelperTest, ShakeSwingsAboutTheStartAndEndsBackOnIt) {
  Entity& e = world.Create("Shaken");
  const Vector3 start(3, 4, 5);
  e.GetTransform().SetLocalPosition(start);
  Routine routine = RoutineRunner::Run(AnimationHelper::ShakeLocalPosition(1, e.GetTransform(), start));
  float widest = 0.0f;
  // The largest of three samples is kept because a single one could fall where the swing passes
  // close to the start.
  for (int i = 0; i < 3; ++i) {
    world.Frame(kStep);
    const Vector3 p = e.GetTransform().GetLocalPosition();
    // The shake stays in the x and y plane; z must not move at any step.
    EXPECT_FLOAT_EQ(p.z, start.z);
    widest = std::max(widest, glm::length(p - start));
  }
  EXPECT_GT(widest, 0.05f) << "the shake moves the transform";
  RunToEnd(routine);
  const Vector3 end = e.GetTransform().GetLocalPosition();
  EXPECT_NEAR(end.x, start.x, 1e-5f);
  EXPECT_NEAR(end.y, start.y, 1e-5f);
}

TEST_F(AnimationHelperTest, ParallelAnimationsEndWithTheLongestAndCallBacksFollowTheirRoutine) {
  // AnimateParallel takes a behaviour along with the list of routines.
  auto& runner = world.Create("Runner").AddComponent<Behaviour>();
  std::vector<std::string> done;
  std::vector<Routine> routines;
  // The empty function leaves an animation that only takes time. The callbacks append to `done`,
  // so its order is the order in which the routines ended.
  routines.push_back(
      AnimationHelper::RunWithCallBack(AnimationHelper::Animate(0.5f, {}), [&] { done.push_back("short"); }));
  routines.push_back(
      AnimationHelper::RunWithCallBack(AnimationHelper::Animate(1.0f, {}), [&] { done.push_back("long"); }));
  Routine parallel = RoutineRunner::Run(AnimationHelper::AnimateParallel(runner, std::move(routines)));
  int shortEnded = 0, longEnded = 0, frames = 0;
  while (!parallel.IsDone() && frames < 20) {
    world.Frame(kStep);
    ++frames;
    // Zero stands for "not seen yet", which works because `frames` is already at least 1 here. Had
    // both ended in the same frame, `shortEnded` would stay 0 and the difference below would not
    // be 2.
    if (!shortEnded && done.size() == 1) shortEnded = frames;
    if (!longEnded && done.size() == 2) longEnded = frames;
  }
  EXPECT_EQ(done, (std::vector<std::string>{"short", "long"}));
  // Half a second is two frames fewer than one second; the whole ends once the longest has.
  EXPECT_EQ(longEnded - shortEnded, 2);
  // The whole may not end before its longest part, but may need up to two more frames to notice
  // that it has.
  EXPECT_GE(frames, longEnded);
  EXPECT_LE(frames, longEnded + 2);

  Routine none = RoutineRunner::Run(AnimationHelper::AnimateParallel(runner, {}));
  EXPECT_TRUE(none.IsDone()) << "nothing to wait for ends in the same frame";
}

}  // namespace
}  // namespace pelorin::testing

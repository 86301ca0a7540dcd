/*
 * Checks easing functions and keyed animation curves against values known in advance. A table
 * covers the ease numbers 0 to 36 at chosen times, and the other tests add the end points, the
 * optional parameters and the behaviour of curves between and beyond their keys. Each check is a
 * pure evaluation, so the order of tests doesn't matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

// Plain numbers instead of enum names make a renumbered Ease fail: 5 at 0.5 must stay 0.5 squared,
// 0.25.
struct EaseCase {
  int number;  // the ease as content stores it
  float t;
  float expected;
};

// Closed-form values worked out by hand (back overshoot 1.70158, elastic period 0.3 / 0.45, amplitude 1).
const EaseCase kEaseCases[] = {
    {1, 0.25f, 0.25f},       {2, 0.5f, 0.292893f},    {3, 0.5f, 0.707107f},   {4, 0.25f, 0.146447f},
    {5, 0.5f, 0.25f},        {6, 0.5f, 0.75f},        {7, 0.25f, 0.125f},     {7, 0.75f, 0.875f},
    {8, 0.5f, 0.125f},       {9, 0.5f, 0.875f},       {10, 0.25f, 0.0625f},   {10, 0.75f, 0.9375f},
    {11, 0.5f, 0.0625f},     {12, 0.5f, 0.9375f},     {13, 0.25f, 0.03125f},  {14, 0.5f, 0.03125f},
    {15, 0.5f, 0.96875f},    {16, 0.25f, 0.015625f},  {17, 0.5f, 0.03125f},   {18, 0.5f, 0.96875f},
    {19, 0.25f, 0.015625f},  {19, 0.75f, 0.984375f},  {20, 0.5f, 0.133975f},  {21, 0.5f, 0.866025f},
    {22, 0.25f, 0.0669873f}, {23, 0.5f, -0.015625f},  {23, 0.9f, -0.25f},     {24, 0.1f, 1.25f},
    {24, 0.5f, 1.015625f},   {25, 0.25f, 0.011969f},  {25, 0.75f, 0.988031f}, {26, 0.5f, -0.087698f},
    {27, 0.5f, 1.087697f},   {28, 0.25f, -0.099682f}, {29, 0.3f, 0.069375f},  {30, 0.5f, 0.765625f},
    {30, 0.9f, 0.988125f},   {31, 0.25f, 0.117188f},  {31, 0.8f, 0.88625f},   {32, 0.3f, 0.3f},
    {33, 0.5f, 0.25f},       {34, 0.5f, 0.75f},       {35, 0.25f, 0.125f},    {36, 0.1f, 1.0f},
    {0, 0.5f, 0.75f},  // Unset is the default, OutQuad
};

TEST(EasingTest, MatchesTheClosedForms) {
  for (const EaseCase& c : kEaseCases)
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(c.number), c.t), c.expected, 1e-5f)
        << "ease " << c.number << " at " << c.t;
}

TEST(EasingTest, EveryCurveRunsFromZeroToOne) {
  // Stops at 35; number 36 is already at 1 by time 0.1 in the table.
  for (int n = 1; n <= 35; ++n) {
    const Ease e = static_cast<Ease>(n);
    EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-5f) << "ease " << n;
    EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f) << "ease " << n;
  }
}

TEST(EasingTest, FlashCountsItsStrokesAndAnEvenCountEndsAtTheStart) {
  // Two strokes split the time in halves, one up and one down: 0.25 is halfway up, 0.75 halfway
  // back.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.25f, 2.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.75f, 2.0f), 0.5f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-5f);
  // Three strokes last a third each, so 1/6 is the middle of the first, and 0.5 squared gives
  // 0.25.
  EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 1.0f / 6.0f, 3.0f), 0.25f, 1e-5f);
}

TEST(EasingTest, BackOvershootIsAdjustable) {
  // t * t * ((s + 1) * t - s) with s = 0 leaves 0.5 cubed; the default overshoot gives the table's
  // -0.087698.
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);  // no overshoot: a cubic
}

TEST(AnimationCurveTest, HermiteSegmentsBetweenKeysAndHeldEnds) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(-1.0f), 0.0f, 1e-6f);
  // Held at the last key's 4; extending the slope of 2 would give 6.
  EXPECT_NEAR(line.Evaluate(3.0f), 4.0f, 1e-6f);
  const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3u^2 - 2u^3
  AnimationCurve keyed;
  keyed.AddKey({1.0f, 2.0f, 0.0f, 0.0f});
  // The fourth number is the slope leaving the key. Were it ignored, the result below would be
  // 1.0, not 1.5.
  keyed.AddKey({0.0f, 0.0f, 0.0f, 4.0f});  // added out of order, kept sorted
  // u = 0.5: h00 0.5*0 + h10 0.125*1*4 + h01 0.5*2 + 0
  EXPECT_NEAR(keyed.Evaluate(0.5f), 1.5f, 1e-5f);
  // A curve without keys gives 0 instead of failing.
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace pelorin::testing

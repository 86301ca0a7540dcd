/*
 * Turns linear progress into eased progress with one formula for each ease, and keeps no state.
 * Evaluate picks the formula; the bounce, elastic and flash shapes have helpers because several
 * eases share them or they take several steps. Most in-out eases join two scaled halves that meet
 * at 0.5.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelorin::engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Four parabolas of the same steepness, each shifted to its own low point. Neighbours meet at 1:
// at t = 1/2.75 the first gives 1, and the second gives 0.25 + 0.75. The low points after that are
// 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic after Penner: the amplitude never drops below 1 and sets the phase shift s.
float ElasticShift(float& a, float p) {
  if (a < 1.0f) {
    a = 1.0f;
    return p / 4.0f;
  }
  return p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
  // The ends are pinned because the decaying wave is still slightly off 0 at t = 0.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticShift(a, p);
  t -= 1.0f;
  return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticShift(a, p);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float s = ElasticShift(a, p);
  // Time now runs from -1 to 1: the first half grows, the second decays, and both give 0.5 at the
  // middle.
  t = 2.0f * t - 1.0f;
  if (t < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p);
  return 0.5f * a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// A flash runs `count` strokes: odd strokes go from 0 to 1, even strokes back from 1 to 0; each stroke
// is shaped by the in, out or in-out quadratic.
float Flash(Ease ease, float t, float amplitude) {
  // The amplitude is rounded to a whole number of strokes, at least one.
  const int count = std::max(1, static_cast<int>(std::lround(amplitude)));
  const float scaled = t * static_cast<float>(count);
  // The cap keeps t = 1 at the end of the last stroke. With two strokes, t = 0.75 gives stroke 1
  // and u = 0.5, and t = 1 gives stroke 1 and u = 1, which ends at 0.
  const int stroke = std::min(static_cast<int>(std::floor(scaled)), count - 1);
  const float u = std::clamp(scaled - static_cast<float>(stroke), 0.0f, 1.0f);
  float shaped = u;
  if (ease == Ease::InFlash) shaped = u * u;
  if (ease == Ease::OutFlash) shaped = 1.0f - (1.0f - u) * (1.0f - u);
  if (ease == Ease::InOutFlash) shaped = u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
  // Strokes are counted from 0 here, so the even indexes are the rising ones.
  return stroke % 2 == 0 ? shaped : 1.0f - shaped;
}

}  // namespace

float Easing::DefaultAmplitude(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return kBackOvershoot;
    default:
      return 1.0f;
  }
}

float Easing::Evaluate(Ease ease, float t, float amplitude, float period) {
  switch (ease) {
    case Ease::Unset:
      // The caller's amplitude and period are passed on; the recursion ends because kDefault is
      // not Unset.
      return Evaluate(kDefault, t, amplitude, period);
    case Ease::Linear:
    // Tween::EasedAt evaluates a designer curve itself and comes here when there is none.
    case Ease::INTERNAL_Custom:
      return t;
    case Ease::INTERNAL_Zero:
      // Progress is complete at once, whatever t is.
      return 1.0f;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      // The factor 2 brings both halves to 0.5 at the middle; the higher powers below need 4, 8
      // and 16 for the same reason.
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(1.0f - t, 4.0f);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - 16.0f * std::pow(1.0f - t, 5.0f);
    case Ease::InExpo:
      // The power alone would give 2^-10 at t = 0, not 0; OutExpo has the same gap at t = 1.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      // The max keeps the root real if t falls slightly outside the range.
      return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)))
                      : 0.5f * (std::sqrt(std::max(0.0f, 1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f))) + 1.0f);
    case Ease::InElastic:
      return InElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic:
      return InOutElastic(t, amplitude, period > 0.0f ? period : 0.45f);
    case Ease::InBack:
      // The negative term pulls the value below 0 first: with overshoot 1.70158, t = 0.5 gives
      // about -0.088. Overshoot 0 leaves a plain cubic.
      return t * t * ((amplitude + 1.0f) * t - amplitude);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((amplitude + 1.0f) * u + amplitude) + 1.0f;
    }
    case Ease::InOutBack: {
      const float s = amplitude * 1.525f;
      // u runs from 0 to 2; after subtracting 2, the second half runs from -1 to 0. Both halves
      // give 0.5 where they meet.
      float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
      // An in ease is its out ease turned around in both time and value.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // At t = 0.25 the inner bounce is taken at 0.5 and gives 0.765625, so the result is about
      // 0.117.
      return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return Flash(ease, t, amplitude);
  }
  // Reached for a number outside the enum, which then plays linearly.
  return t;
}

}  // namespace pelorin::engine

/*
 * Drives timed property changes as coroutines. Animate is the core: each frame it moves t, shapes
 * it with a curve and hands the result to a callback. The property methods are plain functions
 * that wrap a setter and its two end values in such a callback and return Animate's routine, while
 * ShakeLocalPosition runs two routines in turn. RunWithCallBack and AnimateParallel build larger
 * routines out of existing ones. The callbacks hold their own reference to the target and test it
 * at each step, since it can vanish while the routine waits.
 */
#include "publisher/AnimationHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"

namespace pelorin::game {

using engine::Routine;

namespace {

// Without a current engine the frame time counts as 0, so an animation with a non-zero duration
// holds its place instead of failing.
float FrameTime() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->GetTime().DeltaTime() : 0.0f;
}

/// How far t moves in a frame. A zero duration jumps past the end at once, also in a frame of no game
/// time, where the plain quotient would be 0 / 0 and leave t undefined for good.
float Step(float frameTime, float duration, float direction) {
  // A frame of 0.016 s in a 0.2 s animation moves t by 0.08, or by -0.08 with direction -1.
  if (duration != 0.0f) return frameTime / duration * direction;
  // Direction 0 has to be caught before the sign test below, which would otherwise send t to minus
  // infinity.
  if (direction == 0.0f) return 0.0f;
  return direction > 0.0f ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

// c is not held to 0..1, so a curve that overshoots carries the value past its end: from 2 to 6, c
// = 0.25 gives 3 and c = 1.1 gives 6.4.
template <class T>
T Lerp(const T& from, const T& to, float c) {
  return from + (to - from) * c;
}

// Overload resolution prefers this non-template version for colours. Alpha is blended like the
// other channels, so a colour animation can also fade.
engine::Color Lerp(const engine::Color& from, const engine::Color& to, float c) {
  return {from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c, from.b + (to.b - from.b) * c,
          from.a + (to.a - from.a) * c};
}

// Blends the four components and scales the result back to unit length. Halfway from (1, 0, 0, 0)
// to (0, 0, 0, 1) the blend is (0.5, 0, 0, 0.5) with length 0.707, which becomes (0.707, 0, 0,
// 0.707). The signs are taken as given: q and -q are the same rotation but lead along different
// paths.
engine::Quaternion Nlerp(const engine::Quaternion& from, const engine::Quaternion& to, float c) {
  const engine::Quaternion blended(from.w + (to.w - from.w) * c, from.x + (to.x - from.x) * c,
                                   from.y + (to.y - from.y) * c, from.z + (to.z - from.z) * c);
  const float length =
      std::sqrt(blended.w * blended.w + blended.x * blended.x + blended.y * blended.y + blended.z * blended.z);
  // Opposite quaternions cancel out at c = 0.5; dividing by that zero length would give NaN
  // components.
  if (length <= 0.0f) return to;
  return {blended.w / length, blended.x / length, blended.y / length, blended.z / length};
}

}  // namespace

// With a 0.2 s duration and 0.1 s frames t goes 0.5, 1.0, 1.5. Exactly 1.0 is not yet past the
// end, so the third step is still taken and delivers the curve at 1; a frame later the check at
// the top delivers the end once more and finishes. The callback must therefore bear repeated
// values. To play backwards, start at 1 with direction -1. With direction 0 and t inside 0..1 the
// routine does not end by itself.
Routine AnimationHelper::Animate(float duration, LerpFunction lerpFunction, Curve curve, float tInitialValue,
                                 float tDirection) {
  const engine::AnimationCurve shape = curve ? *curve : engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float t = tInitialValue;
  while (true) {
    if (t < 0.0f || t > 1.0f) {
      if (lerpFunction) lerpFunction(shape.Evaluate(t < 0.0f ? 0.0f : 1.0f));
      co_return;
    }
    t += Step(FrameTime(), duration, tDirection);
    // t may already be past the end here, even infinite after a zero duration, so the curve is
    // given the clamped value.
    if (lerpFunction) lerpFunction(shape.Evaluate(std::clamp(t, 0.0f, 1.0f)));
    co_await Routine::NextFrame();
  }
}

// The reference is moved into the callback, which Animate keeps for as long as it runs.
Routine AnimationHelper::AnimateLocalPosition(float duration, engine::Ref<engine::Transform> transform,
                                              engine::Vector3 startPos, engine::Vector3 endPos, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startPos, endPos](float c) {
        if (transform) transform->SetLocalPosition(Lerp(startPos, endPos, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateGlobalPosition(float duration, engine::Ref<engine::Transform> transform,
                                               engine::Vector3 startPos, engine::Vector3 endPos, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startPos, endPos](float c) {
        if (transform) transform->SetPosition(Lerp(startPos, endPos, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateAnchoredPosition(float duration, engine::Ref<engine::RectTransform> transform,
                                                 engine::Vector2 startPos, engine::Vector2 endPos, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startPos, endPos](float c) {
        if (transform) transform->SetAnchoredPosition(Lerp(startPos, endPos, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateLocalScale(float duration, engine::Ref<engine::Transform> transform,
                                           engine::Vector3 startScale, engine::Vector3 endScale, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startScale, endScale](float c) {
        if (transform) transform->SetLocalScale(Lerp(startScale, endScale, c));
      },
      std::move(curve));
}

// From 350 to 10 the halfway value is 180, the long way round; pass 370 as the end to turn by only
// 20 degrees.
Routine AnimationHelper::AnimateLocalEulerAngles(float duration, engine::Ref<engine::Transform> transform,
                                                 engine::Vector3 startAngle, engine::Vector3 endAngle, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startAngle, endAngle](float c) {
        if (transform) transform->SetLocalEulerAngles(Lerp(startAngle, endAngle, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateGlobalEulerAngles(float duration, engine::Ref<engine::Transform> transform,
                                                  engine::Vector3 startAngle, engine::Vector3 endAngle, Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startAngle, endAngle](float c) {
        if (transform) transform->SetEulerAngles(Lerp(startAngle, endAngle, c));
      },
      std::move(curve));
}

// Goes through Nlerp, so the path depends on the two orientations and not on how their angles are
// written.
Routine AnimationHelper::AnimateLocalRotation(float duration, engine::Ref<engine::Transform> transform,
                                              engine::Quaternion startRotation, engine::Quaternion endRotation,
                                              Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startRotation, endRotation](float c) {
        if (transform) transform->SetLocalRotation(Nlerp(startRotation, endRotation, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateGlobalRotation(float duration, engine::Ref<engine::Transform> transform,
                                               engine::Quaternion startRotation, engine::Quaternion endRotation,
                                               Curve curve) {
  return Animate(
      duration,
      [transform = std::move(transform), startRotation, endRotation](float c) {
        if (transform) transform->SetRotation(Nlerp(startRotation, endRotation, c));
      },
      std::move(curve));
}

Routine AnimationHelper::ShakeLocalPosition(float duration, engine::Ref<engine::Transform> transform,
                                            engine::Vector3 startPos, Curve curve, float amount, float tremor,
                                            float phase) {
  // Routines are made before they are awaited: GCC 12 destroys temporaries of a co_await expression twice.
  Routine shake = Animate(
      duration,
      [transform, startPos, amount, tremor, phase](float c) {
        if (!transform) return;
        const float x = std::sin(tremor * c + phase) * c * amount;
        const float y = std::cos(phase + 0.6f * tremor * c) * c * amount;
        transform->SetLocalPosition(startPos + engine::Vector3(x, y, 0.0f));
      },
      std::move(curve));
  co_await shake;
  // The target may have gone during the shake, and its position is read next.
  if (!transform) co_return;
  // The start is read only now, so the return begins exactly where the shake stopped.
  Routine settle = AnimateLocalPosition(0.05f, transform, transform->GetLocalPosition(), startPos);
  co_await settle;
}

// The property name is the one parameter taken by reference; it is not read, so nothing depends on
// it after the call.
Routine AnimationHelper::AnimateMaterialColor(float duration, engine::MaterialPtr material, const std::string&,
                                              engine::Color startColor, engine::Color endColor, Curve curve) {
  return Animate(
      duration,
      [material = std::move(material), startColor, endColor](float c) {
        if (material) material->SetColor(Lerp(startColor, endColor, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateImageColor(float duration, engine::Ref<engine::Image> image, engine::Color startColor,
                                           engine::Color endColor, Curve curve) {
  return Animate(
      duration,
      [image = std::move(image), startColor, endColor](float c) {
        if (image) image->SetColor(Lerp(startColor, endColor, c));
      },
      std::move(curve));
}

Routine AnimationHelper::AnimateTextColor(float duration, engine::Ref<engine::Text> text, engine::Color startColor,
                                          engine::Color endColor, Curve curve) {
  return Animate(
      duration,
      [text = std::move(text), startColor, endColor](float c) {
        if (text) text->SetColor(Lerp(startColor, endColor, c));
      },
      std::move(curve));
}

// If this routine is stopped early, whenDone is not called.
Routine AnimationHelper::RunWithCallBack(Routine enumerator, std::function<void()> whenDone) {
  co_await enumerator;
  if (whenDone) whenDone();
}

// Each routine is wrapped so that its end lowers a shared counter, and this one waits until the
// counter is back at 0. The counter is shared because the started routines can outlive this one if
// it is stopped. Every started routine has to reach its end for the wait to finish.
Routine AnimationHelper::AnimateParallel(engine::Ref<engine::Component> runner, std::vector<Routine> enumerators) {
  auto running = std::make_shared<int>(0);
  for (Routine& enumerator : enumerators) {
    // Counted before the start, so the total is right even if the routine ends during Run.
    ++*running;
    engine::RoutineRunner::Run(RunWithCallBack(std::move(enumerator), [running] { --*running; }), runner.Get());
  }
  while (*running > 0) co_await Routine::NextFrame();
}

}  // namespace pelorin::game

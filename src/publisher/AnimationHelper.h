#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace pelorin::game {

/// Routines that move one property from a start value to an end value along a curve, one step a frame in
/// game time. A routine stopped before its end leaves the property where it was; nothing restores it. A
/// target that goes away while its routine runs is no longer written.
///
/// Everything is taken by value: a routine runs long after the call that made it has returned.
class AnimationHelper {
 public:
  /// Receives the curve's value for each step.
  using LerpFunction = std::function<void(float)>;
  using Curve = std::optional<engine::AnimationCurve>;

  /// The core routine: t starts at `tInitialValue` and moves by (frame time / `duration`) ×
  /// `tDirection` before each call of `lerpFunction` with the curve at t (held to 0..1), a frame apart.
  /// Once t has left 0..1 one last call delivers the curve's end on that side and the routine ends. No
  /// curve means the straight line from (0, 0) to (1, 1).
  static engine::Routine Animate(float duration, LerpFunction lerpFunction, Curve curve = std::nullopt,
                                 float tInitialValue = 0.0f, float tDirection = 1.0f);

  static engine::Routine AnimateLocalPosition(float duration, engine::Ref<engine::Transform> transform,
                                              engine::Vector3 startPos, engine::Vector3 endPos,
                                              Curve curve = std::nullopt);
  static engine::Routine AnimateGlobalPosition(float duration, engine::Ref<engine::Transform> transform,
                                               engine::Vector3 startPos, engine::Vector3 endPos,
                                               Curve curve = std::nullopt);
  static engine::Routine AnimateAnchoredPosition(float duration, engine::Ref<engine::RectTransform> transform,
                                                 engine::Vector2 startPos, engine::Vector2 endPos,
                                                 Curve curve = std::nullopt);
  static engine::Routine AnimateLocalScale(float duration, engine::Ref<engine::Transform> transform,
                                           engine::Vector3 startScale, engine::Vector3 endScale,
                                           Curve curve = std::nullopt);
  /// Degrees, each component on its own, with no wrapping at 360.
  static engine::Routine AnimateLocalEulerAngles(float duration, engine::Ref<engine::Transform> transform,
                                                 engine::Vector3 startAngle, engine::Vector3 endAngle,
                                                 Curve curve = std::nullopt);
  static engine::Routine AnimateGlobalEulerAngles(float duration, engine::Ref<engine::Transform> transform,
                                                  engine::Vector3 startAngle, engine::Vector3 endAngle,
                                                  Curve curve = std::nullopt);
  /// The normalised straight blend of the two quaternions.
  static engine::Routine AnimateLocalRotation(float duration, engine::Ref<engine::Transform> transform,
                                              engine::Quaternion startRotation, engine::Quaternion endRotation,
                                              Curve curve = std::nullopt);
  static engine::Routine AnimateGlobalRotation(float duration, engine::Ref<engine::Transform> transform,
                                               engine::Quaternion startRotation, engine::Quaternion endRotation,
                                               Curve curve = std::nullopt);
  /// Shakes about `startPos` in x and y with a swing that grows with the curve, then takes 0.05 s to go
  /// back to `startPos`.
  static engine::Routine ShakeLocalPosition(float duration, engine::Ref<engine::Transform> transform,
                                            engine::Vector3 startPos, Curve curve = std::nullopt, float amount = 0.2f,
                                            float tremor = 15.0f, float phase = 0.0f);
  /// Our materials carry a single colour, so every colour property name addresses it.
  static engine::Routine AnimateMaterialColor(float duration, engine::MaterialPtr material,
                                              const std::string& propertyName, engine::Color startColor,
                                              engine::Color endColor, Curve curve = std::nullopt);
  static engine::Routine AnimateImageColor(float duration, engine::Ref<engine::Image> image, engine::Color startColor,
                                           engine::Color endColor, Curve curve = std::nullopt);
  static engine::Routine AnimateTextColor(float duration, engine::Ref<engine::Text> text, engine::Color startColor,
                                          engine::Color endColor, Curve curve = std::nullopt);

  /// Starts every routine on `runner` at once and ends when all of them have; in the same frame when
  /// there are none.
  static engine::Routine AnimateParallel(engine::Ref<engine::Component> runner,
                                         std::vector<engine::Routine> enumerators);
  /// Runs the routine to its end, then calls `whenDone`.
  static engine::Routine RunWithCallBack(engine::Routine enumerator, std::function<void()> whenDone);
};

}  // namespace pelorin::game

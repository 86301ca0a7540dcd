#pragma once
#include <array>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/UIAnim.h"

namespace pelorin::game {

/// Rounds the corners of images: Positive tweens every target's corner radius to `to`, Negative back
/// to the first target's top-left radius at creation. Each step gives all four corners the same radius.
///
/// It needs at least one target: with none its creation fails (the failure is logged) and the
/// animations do nothing.
class RoundnessUIAnim : public UIAnim {
 public:
  static constexpr const char* kNoTargets = "RoundnessUIAnim has no targets!";

  /// A file that leaves `targets` empty means every image of the hierarchy.
  void OnValidate() override;
  void OnCreate() override;
  void Positive() override;
  void Negative() override;

  /// Tweens each target from its current top-left radius to `endValue` (canvas units) over `duration`.
  void Animate(float endValue);

  static void Reflect(engine::TypeBuilder<RoundnessUIAnim>& t) {
    t.Base<UIAnim>();
    PELORIN_FIELD(t, to);
    PELORIN_FIELD(t, targets);
    PELORIN_FIELD(t, originalRadius);
  }

  /// Corner radius of the pressed (or hovered) look, canvas units.
  float to = 12.0f;
  std::vector<engine::Ref<engine::Image>> targets;
  /// The first target's corner radii at creation (top-left, top-right, bottom-right, bottom-left),
  /// canvas units.
  std::array<float, 4> originalRadius{};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RoundnessUIAnim, "Qorra.UI.RoundnessUIAnim");

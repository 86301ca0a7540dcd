/*
 * Both directions share one scale tween on the element's own transform.
 */
#include "ui/SizeUIAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SizeUIAnim);

namespace pelorin::game {

void SizeUIAnim::Positive() { ScaleTo(to); }

void SizeUIAnim::Negative() { ScaleTo(from); }

void SizeUIAnim::ScaleTo(float value) {
  // With `_isRelative`, a value of 0.1 takes a scale of 1 to 1.1.
  engine::Tweens::Scale(GetTransform(), value, duration)->SetRelative(_isRelative);
}

}  // namespace pelorin::game

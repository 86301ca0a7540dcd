// The Play of the three tween presets; each applies its ease and relative flag to the tween it returns.
#include "engine/tween/Tweens.h"
#include "presentation/Move.h"
#include "presentation/Rotation.h"
#include "presentation/Scale.h"

namespace Utilities {

namespace {
Pelorin::TweenRef Finish(Pelorin::TweenRef tween, Pelorin::Ease ease, bool relative) {
  tween->SetEase(ease);
  tween->SetRelative(relative);
  return tween;
}
}  // namespace

Pelorin::TweenRef Move::Play(Pelorin::Transform& target) const {
  return Finish(Pelorin::Tweens::Move(target, to, duration), ease, isRelative);
}

Pelorin::TweenRef Rotation::Play(Pelorin::Transform& target) const {
  auto tween = isLocal ? Pelorin::Tweens::LocalRotate(target, to, duration, Pelorin::RotateMode::Fast)
                       : Pelorin::Tweens::Rotate(target, to, duration, Pelorin::RotateMode::Fast);
  return Finish(std::move(tween), ease, isRelative);
}

Pelorin::TweenRef Scale::Play(Pelorin::Transform& target) const {
  return Finish(Pelorin::Tweens::Scale(target, to, duration), ease, isRelative);
}

}  // namespace Utilities

// The Play of the three tween presets; each applies its ease and relative flag to the tween it returns.
#include "engine/tween/Tweens.h"
#include "presentation/Move.h"
#include "presentation/Rotation.h"
#include "presentation/Scale.h"

namespace pelorin::game {

namespace {
engine::TweenRef Finish(engine::TweenRef tween, engine::Ease ease, bool relative) {
  tween->SetEase(ease);
  tween->SetRelative(relative);
  return tween;
}
}  // namespace

engine::TweenRef Move::Play(engine::Transform& target) const {
  return Finish(engine::Tweens::Move(target, to, duration), ease, isRelative);
}

engine::TweenRef Rotation::Play(engine::Transform& target) const {
  auto tween = isLocal ? engine::Tweens::LocalRotate(target, to, duration, engine::RotateMode::Fast)
                       : engine::Tweens::Rotate(target, to, duration, engine::RotateMode::Fast);
  return Finish(std::move(tween), ease, isRelative);
}

engine::TweenRef Scale::Play(engine::Transform& target) const {
  return Finish(engine::Tweens::Scale(target, to, duration), ease, isRelative);
}

}  // namespace pelorin::game

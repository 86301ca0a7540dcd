#include "presentation/TweenSugar.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "presentation/TweenSettings.h"

namespace Qorra::Utilities {

using Animations::TweenSettings;
using Pelorin::Tweens;
using Pelorin::Vector3;

Pelorin::TweenerRef<Vector3> TweenSugar::Punch(Pelorin::Transform& target, const Animations::PunchData& data) {
  auto tween = Tweens::PunchScale(target, Vector3(data.amplitude), data.duration, data.vibrato, data.elasticity);
  tween->SetEase(data.ease);
  return tween;
}

Pelorin::TweenerRef<Vector3> TweenSugar::PunchUI(Pelorin::Transform& target) {
  return Punch(target, TweenSettings::Current().UIPunch);
}

Pelorin::TweenerRef<Vector3> TweenSugar::PunchGameplay(Pelorin::Transform& target) {
  return Punch(target, TweenSettings::Current().GameplayPunch);
}

Pelorin::TweenerRef<Vector3> TweenSugar::Shake(Pelorin::Transform& target, const Animations::ShakeData& data) {
  auto tween = Tweens::ShakePosition(target, data.duration, Vector3(data.amplitude), data.vibrato, data.randomness,
                                     /*snapping=*/false, /*fadeOut=*/true);
  tween->SetEase(data.ease);
  return tween;
}

Pelorin::TweenerRef<Vector3> TweenSugar::ShakeUI(Pelorin::Transform& target) {
  return Shake(target, TweenSettings::Current().UIShake);
}

Pelorin::TweenerRef<Vector3> TweenSugar::ShakeGameplay(Pelorin::Transform& target) {
  return Shake(target, TweenSettings::Current().GameplayShake);
}

int TweenSugar::RestartTween(const Pelorin::Entity& target, const std::string& id) {
  int restarted = 0;
  for (const Pelorin::TweenRef& tween : Pelorin::TweenManager::Current().TweensById(id)) {
    if (!tween->HasTarget(target) && !tween->HasTarget(target.GetTransform())) continue;
    tween->Restart();
    ++restarted;
  }
  return restarted;
}

}  // namespace Qorra::Utilities

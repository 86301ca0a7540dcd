/*
 * Turns preset data into scale punches and position shakes, and restarts existing tweens by id.
 * The UI and gameplay variants read the current settings at each call and pass their preset to the
 * general Punch or Shake, which creates the tween and sets its ease. Nothing is stored here; the
 * caller gets the tween back.
 */
#include "presentation/TweenSugar.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "presentation/TweenSettings.h"

namespace pelorin::game {

using engine::Tweens;
using engine::Vector3;

engine::TweenerRef<Vector3> TweenSugar::Punch(engine::Transform& target, const PunchData& data) {
  // One amplitude serves all three axes: 0.2 becomes a punch of (0.2, 0.2, 0.2).
  auto tween = Tweens::PunchScale(target, Vector3(data.amplitude), data.duration, data.vibrato, data.elasticity);
  tween->SetEase(data.ease);
  return tween;
}

engine::TweenerRef<Vector3> TweenSugar::PunchUI(engine::Transform& target) {
  return Punch(target, TweenSettings::Current().UIPunch);
}

engine::TweenerRef<Vector3> TweenSugar::PunchGameplay(engine::Transform& target) {
  return Punch(target, TweenSettings::Current().GameplayPunch);
}

engine::TweenerRef<Vector3> TweenSugar::Shake(engine::Transform& target, const ShakeData& data) {
  auto tween = Tweens::ShakePosition(target, data.duration, Vector3(data.amplitude), data.vibrato, data.randomness,
                                     /*snapping=*/false, /*fadeOut=*/true);
  tween->SetEase(data.ease);
  return tween;
}

engine::TweenerRef<Vector3> TweenSugar::ShakeUI(engine::Transform& target) {
  return Shake(target, TweenSettings::Current().UIShake);
}

engine::TweenerRef<Vector3> TweenSugar::ShakeGameplay(engine::Transform& target) {
  return Shake(target, TweenSettings::Current().GameplayShake);
}

int TweenSugar::RestartTween(const engine::Entity& target, const std::string& id) {
  int restarted = 0;
  for (const engine::TweenRef& tween : engine::TweenManager::Current().TweensById(id)) {
    // A tween may be bound to the entity or to its transform, so both are tested; one matching
    // both still counts once.
    if (!tween->HasTarget(target) && !tween->HasTarget(target.GetTransform())) continue;
    tween->Restart();
    ++restarted;
  }
  return restarted;
}

}  // namespace pelorin::game

#include "framework/RoutineResolver.h"

#include "engine/assets/Reflection.h"

PELORIN_REGISTER_COMPONENT(Qorra::RoutineResolver);

namespace Qorra {

namespace {
void PauseAndKill(const Pelorin::TweenRef& tween) {
  if (!tween) return;
  tween->Pause();
  tween->Kill(false);
}
}  // namespace

void RoutineResolver::Run(Pelorin::TweenRef tween, const std::string& id) {
  auto it = _tweens.find(id);
  if (it != _tweens.end()) PauseAndKill(it->second);
  if (tween) tween->Play();
  _tweens[id] = std::move(tween);
}

void RoutineResolver::Run(Pelorin::Routine routine, const std::string& id) {
  auto it = _routines.find(id);
  if (it != _routines.end()) it->second.Stop();
  _routines[id] = std::move(routine);
}

Pelorin::TweenRef RoutineResolver::GetTween(const std::string& id) const {
  auto it = _tweens.find(id);
  return it != _tweens.end() ? it->second : nullptr;
}

Pelorin::Routine RoutineResolver::GetRoutine(const std::string& id) const {
  auto it = _routines.find(id);
  return it != _routines.end() ? it->second : Pelorin::Routine{};
}

bool RoutineResolver::IsTweenPlaying(const std::string& id) const {
  const Pelorin::TweenRef tween = GetTween(id);
  return tween && tween->IsPlaying();
}

void RoutineResolver::StopTween(const std::string& id) { PauseAndKill(GetTween(id)); }

void RoutineResolver::StopRoutine(const std::string& id) {
  if (Pelorin::Routine routine = GetRoutine(id)) routine.Stop();
}

}  // namespace Qorra

/*
 * Keeps the latest tween and the latest routine for each id, in separate maps, so one id can name
 * both. Running something under a used id first stops its predecessor of the same kind. Stopping
 * leaves the entry in place, so the getters still return the stopped handle until a new Run
 * replaces it.
 */
#include "framework/RoutineResolver.h"

#include "engine/assets/Reflection.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RoutineResolver);

namespace pelorin::game {

namespace {
void PauseAndKill(const engine::TweenRef& tween) {
  if (!tween) return;
  tween->Pause();
  tween->Kill(false);
}
}  // namespace

void RoutineResolver::Run(engine::TweenRef tween, const std::string& id) {
  auto it = _tweens.find(id);
  if (it != _tweens.end()) PauseAndKill(it->second);
  // A null tween is accepted: the earlier one is still stopped, and the id then holds null.
  if (tween) tween->Play();
  _tweens[id] = std::move(tween);
}

void RoutineResolver::Run(engine::Routine routine, const std::string& id) {
  auto it = _routines.find(id);
  if (it != _routines.end()) it->second.Stop();
  // The routine is only stored, not started here, unlike a tween, which Run plays.
  _routines[id] = std::move(routine);
}

engine::TweenRef RoutineResolver::GetTween(const std::string& id) const {
  auto it = _tweens.find(id);
  return it != _tweens.end() ? it->second : nullptr;
}

engine::Routine RoutineResolver::GetRoutine(const std::string& id) const {
  auto it = _routines.find(id);
  return it != _routines.end() ? it->second : engine::Routine{};
}

bool RoutineResolver::IsTweenPlaying(const std::string& id) const {
  const engine::TweenRef tween = GetTween(id);
  return tween && tween->IsPlaying();
}

void RoutineResolver::StopTween(const std::string& id) { PauseAndKill(GetTween(id)); }

void RoutineResolver::StopRoutine(const std::string& id) {
  if (engine::Routine routine = GetRoutine(id)) routine.Stop();
}

}  // namespace pelorin::game

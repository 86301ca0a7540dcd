/*
 * Holds one engine's tweens in a single list and advances those whose update type matches the
 * current frame stage. OnStage and ManualUpdate lead into Update, while the kill, pause, play and
 * restart calls go through ForEachLive. Both passes share the _updating counter, since a callback
 * run by one may start the other, and only the outermost pass removes dead or nested entries
 * through Compact. Until that sweep such entries stay in the list, so the queries test the entries
 * they read.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

TweenManager& TweenManager::Of(Engine& engine) {
  if (auto* manager = engine.GetModule<TweenManager>()) return *manager;
  return engine.AddModule<TweenManager>(engine);
}

TweenManager& TweenManager::Current() {
  Engine* engine = Engine::Current();
  PELORIN_ASSERT(engine, "tweens need a running engine; create one before making tweens");
  return Of(*engine);
}

void TweenManager::Add(TweenRef tween) {
  // Null refs are dropped here, which lets the rest of the class dereference entries without a
  // check.
  if (tween) _tweens.push_back(std::move(tween));
}

void TweenManager::OnStage(FrameStage stage, Engine& engine) {
  const Time& time = engine.GetTime();
  switch (stage) {
    case FrameStage::Tweens:
      Update(UpdateType::Normal, time.DeltaTime(), time.UnscaledDeltaTime());
      break;
    case FrameStage::LateTick:
      Update(UpdateType::Late, time.DeltaTime(), time.UnscaledDeltaTime());
      break;
    case FrameStage::PhysicsTick:
      // One physics step is the same 0.02 s whichever clock the tween counts.
      Update(UpdateType::Fixed, time.FixedDeltaTime(), time.FixedDeltaTime());
      break;
    default:
      break;
  }
}

void TweenManager::ManualUpdate(float dt, float unscaledDt) { Update(UpdateType::Manual, dt, unscaledDt); }

void TweenManager::Update(UpdateType type, float dt, float unscaledDt) {
  if (_tweens.empty()) return;
  ++_updating;
  // Callbacks may create tweens (appended, first moved next update) or kill any (flagged, swept after).
  const std::size_t count = _tweens.size();
  // Walks by index because an append can move the vector's storage and invalidate iterators. The
  // reference t stays valid: it names the tween itself, which the list keeps alive until the
  // sweep.
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *_tweens[i];
    if (!t.IsPlaying() || t.IsNested() || t.GetUpdateType() != type) continue;
    t.Advance(t.IsIndependent() ? unscaledDt : dt);
  }
  // Erasing shifts entries, so an inner pass must not sweep. If a callback calls KillAll, that
  // pass takes the counter from 2 to 1 and the sweep waits for this one to reach 0.
  if (--_updating == 0) Compact();
}

void TweenManager::Compact() {
  // A nested tween is dropped even while active, because its sequence holds and drives it.
  std::erase_if(_tweens, [](const TweenRef& t) { return !t->IsActive() || t->IsNested(); });
}

// Returns how many live, top-level tweens f accepted by returning true. The length is read once,
// so a tween created by a kill callback during KillAll is neither visited nor counted.
template <class F>
int TweenManager::ForEachLive(F&& f) {
  int n = 0;
  ++_updating;
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TweenRef& t = _tweens[i];
    if (t->IsActive() && !t->IsNested() && f(*t)) ++n;
  }
  if (--_updating == 0) Compact();
  return n;
}

int TweenManager::KillAll(bool complete) {
  return ForEachLive([complete](Tween& t) {
    t.Kill(complete);
    return true;
  });
}

int TweenManager::Kill(const std::string& id, bool complete) {
  return ForEachLive([&](Tween& t) {
    if (t.Id() != id) return false;
    t.Kill(complete);
    return true;
  });
}

int TweenManager::Kill(const Object& target, bool complete) {
  return ForEachLive([&](Tween& t) {
    if (!t.HasTarget(target)) return false;
    t.Kill(complete);
    return true;
  });
}

int TweenManager::Pause(const std::string& id) {
  return ForEachLive([&](Tween& t) {
    if (t.Id() != id) return false;
    t.Pause();
    return true;
  });
}

int TweenManager::Play(const std::string& id) {
  return ForEachLive([&](Tween& t) {
    if (t.Id() != id) return false;
    t.Play();
    return true;
  });
}

int TweenManager::Restart(const std::string& id) {
  return ForEachLive([&](Tween& t) {
    if (t.Id() != id) return false;
    t.Restart();
    return true;
  });
}

std::vector<TweenRef> TweenManager::TweensById(const std::string& id) const {
  std::vector<TweenRef> found;
  for (const auto& t : _tweens)
    if (t->IsActive() && !t->IsNested() && t->Id() == id) found.push_back(t);
  return found;
}

bool TweenManager::IsTweening(const Object& target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [&](const TweenRef& t) { return t->IsActive() && t->IsPlaying() && t->HasTarget(target); });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(_tweens.begin(), _tweens.end(), [](const TweenRef& t) { return t->IsActive() && !t->IsNested(); }));
}

// Differs from ActiveCount by the paused tweens.
std::size_t TweenManager::PlayingCount() const {
  return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                [](const TweenRef& t) { return t->IsPlaying() && !t->IsNested(); }));
}

}  // namespace pelorin::engine

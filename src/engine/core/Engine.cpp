#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Failure.h"
#include "engine/core/TypeName.h"

namespace pelorin::engine {

namespace {
Engine* g_current = nullptr;

// Reads the clock only while profiling is on: two reads a stage are most of an empty frame's cost.
class StageTimer {
 public:
  StageTimer(FrameProfile* profile, ProfileStage stage)
      : _profile(profile), _stage(stage), _start(profile ? Clock::now() : Clock::time_point{}) {}
  ~StageTimer() {
    if (_profile) (*_profile)[_stage] = std::chrono::duration<double, std::micro>(Clock::now() - _start).count();
  }
  StageTimer(const StageTimer&) = delete;
  StageTimer& operator=(const StageTimer&) = delete;

 private:
  using Clock = std::chrono::steady_clock;
  FrameProfile* _profile;
  ProfileStage _stage;
  Clock::time_point _start;
};

constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

Engine::Engine() : _previous(g_current), _scenes(*this) { g_current = this; }

Engine::~Engine() {
  Engine* const outer = _previous;
  g_current = this;
  _scenes.UnloadAll();
  _graveyard.clear();
  _destroyQueue.clear();
  _pendingStarts.clear();
  _ticking.clear();
  g_current = outer;
}

std::size_t Engine::NewLookupSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine* Engine::Current() { return g_current; }

// ---------------------------------------------------------------------------------------------------
// Lifecycle. Every callback of the lifecycle is made from here, so its order is written in one place:
// activation walks an entity's subtree parent first, each entity's components in the order they were
// added; each component gets OnCreate (the first time) and then OnEnable. Deactivation walks the same
// order with OnDisable. A callback may change anything, so every step re-checks what it stands on.
// Every callback goes through Dispatch: one that throws is logged and the walk goes on as if it had
// returned, so a faulty component fails its own step and never the activation, load or frame around it.

void Engine::Awaken(Component& c) {
  Entity& e = c.GetEntity();
  if (!c._created) {
    c._created = true;
    Dispatch(c, "OnCreate", [&c] { c.OnCreate(); });
    if (!c.IsAlive() || c._destroying || !e._activeInHierarchy) return;
  }
  if (c.IsEnabled() && !c._enabledActive) {
    c._enabledActive = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
      b->_tickSlot = static_cast<std::int32_t>(_ticking.size());
      _ticking.push_back(b);
      if (!b->_started && !b->_startQueued) {
        b->_startQueued = true;
        _pendingStarts.emplace_back(b);
      }
    }
    Dispatch(c, "OnEnable", [&c] { c.OnEnable(); });
  }
}

void Engine::Sleep(Component& c) {
  if (!c._enabledActive) return;
  c._enabledActive = false;
  ++c._disableCount;
  if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->_tickSlot >= 0) {
    _ticking[static_cast<std::size_t>(b->_tickSlot)] = nullptr;
    b->_tickSlot = -1;
    ++_tickHoles;
  }
  Dispatch(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::RefreshComponent(Component& c) {
  if (c._destroying) return;
  Entity& e = c.GetEntity();
  if (!e._activeInHierarchy) return;
  if (!c._created || (c.IsEnabled() && !c._enabledActive)) Awaken(c);
  else if (!c.IsEnabled() && c._enabledActive) Sleep(c);
}

void Engine::RefreshActivity(Entity& root) {
  // First the flags of every entity of the subtree whose activity changes, then the callbacks, parent
  // first: a component that gathers its descendants when it is created or enabled (a ragdoll collecting
  // its parts) finds them active, as they are about to be, before their own components have woken.
  if (_activityDepth == _activityLists.size())
    _activityLists.push_back(std::make_unique<std::vector<std::pair<Ref<Entity>, bool>>>());
  std::vector<std::pair<Ref<Entity>, bool>>& changed = *_activityLists[_activityDepth];
  struct Nesting {
    std::size_t& depth;
    std::vector<std::pair<Ref<Entity>, bool>>& list;
    ~Nesting() {
      list.clear();
      --depth;
    }
  } nesting{++_activityDepth, changed};
  MarkActivity(root, changed);
  for (const auto& [entity, active] : changed) {
    // A callback before this one may have switched, moved or destroyed it; then that call handled it.
    if (!entity || entity->_destroying || entity->_activeInHierarchy != active) continue;
    // Components added by a callback are handled by AddComponent itself; walk the ones there now.
    const std::size_t count = entity->_components.size();
    for (std::size_t i = 0; i < count && entity && entity->_activeInHierarchy == active; ++i) {
      Component* c = entity->_components[i].get();
      if (!c || c->_destroying) continue;
      if (active) Awaken(*c);
      else Sleep(*c);
    }
  }
}

void Engine::MarkActivity(Entity& entity, std::vector<std::pair<Ref<Entity>, bool>>& changed) {
  if (entity._destroying) return;
  const Transform* parent = entity._transform->_parent;
  const bool active = entity._activeSelf && !entity._held && (!parent || parent->GetEntity()._activeInHierarchy);
  if (active != entity._activeInHierarchy) {
    entity._activeInHierarchy = active;
    changed.emplace_back(&entity, active);
  }
  for (Transform* child : entity._transform->_children) MarkActivity(child->GetEntity(), changed);
}

void Engine::OnParentChanged(Entity& entity) {
  RefreshActivity(entity);
  if (!entity.IsAlive()) return;
  for (std::size_t i = 0; i < entity._components.size(); ++i)
    if (Component* c = entity._components[i].get(); c && !c->_destroying)
      Dispatch(*c, "OnParentChanged", [c] { c->OnParentChanged(); });
}

void Engine::Release(Entity& root) {
  std::vector<Entity*> subtree{&root};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->_held = false;
    for (Transform* child : subtree[i]->_transform->_children) subtree.push_back(&child->GetEntity());
  }
  RefreshActivity(root);
}

void Engine::DontDestroyOnLoad(Entity& entity) {
  Entity& root = entity.GetTransform().Root().GetEntity();
  Scene& persistent = _scenes.Persistent();
  if (&root.GetScene() == &persistent) return;
  root.GetScene().RemoveRoot(root);
  persistent.Adopt(root);
  persistent.AddRoot(root);
}

// ---------------------------------------------------------------------------------------------------
// Destruction.

void Engine::Destroy(Object& object, float delay) {
  _destroyQueue.push_back({Ref<Object>(&object), _time.Now(true) + std::max(delay, 0.0f)});
}

void Engine::DestroyNow(Object& object) {
  if (auto* entity = dynamic_cast<Entity*>(&object)) DestroyEntityNow(*entity);
  else if (auto* component = dynamic_cast<Component*>(&object)) DestroyComponentNow(*component);
}

void Engine::DestroyComponentNow(Component& c) {
  if (c._destroying) return;
  if (dynamic_cast<Transform*>(&c)) {
    LogError("Can't destroy the transform of " + c.GetName() + "; destroy the entity instead");
    return;
  }
  c._destroying = true;
  Sleep(c);
  if (c._created) Dispatch(c, "OnDestroy", [&c] { c.OnDestroy(); });
  Entity& e = c.GetEntity();
  for (auto& slot : e._components)
    if (slot.get() == &c) {
      c.MarkDestroyed();
      _graveyard.push_back(std::move(slot));
      break;
    }
  std::erase_if(e._components, [](const std::unique_ptr<Component>& p) { return !p; });
}

void Engine::DestroyEntityNow(Entity& entity) {
  if (entity._destroying) return;
  std::vector<Entity*> subtree{&entity};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    subtree[i]->_destroying = true;
    for (Transform* child : subtree[i]->_transform->_children) subtree.push_back(&child->GetEntity());
  }
  // Everything is disabled before anything hears OnDestroy, so no destroy callback meets a half-torn
  // neighbour that still thinks it is enabled.
  for (Entity* e : subtree) {
    e->_activeInHierarchy = false;
    for (std::size_t i = 0; i < e->_components.size(); ++i)
      if (Component* c = e->_components[i].get()) Sleep(*c);
  }
  for (Entity* e : subtree)
    for (std::size_t i = 0; i < e->_components.size(); ++i)
      if (Component* c = e->_components[i].get(); c && !c->_destroying) {
        c->_destroying = true;
        if (c->_created) Dispatch(*c, "OnDestroy", [c] { c->OnDestroy(); });
      }

  Transform& t = *entity._transform;
  if (t._parent) std::erase(t._parent->_children, &t);
  else entity._scene->RemoveRoot(entity);
  t._parent = nullptr;
  for (Entity* e : subtree) {
    for (auto& c : e->_components)
      if (c) c->MarkDestroyed();
    e->MarkDestroyed();
  }
  for (Entity* e : subtree) _graveyard.push_back(e->_scene->Release(*e));
}

void Engine::FlushDestructions() {
  if (_destroyQueue.empty()) return;
  const double now = _time.Now(true);
  // OnDestroy may queue more; those due now go in this same flush.
  for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
    if (_destroyQueue[i].due > now) continue;
    Ref<Object> target = std::move(_destroyQueue[i].object);
    _destroyQueue[i].object.Reset();
    if (target) DestroyNow(*target);
  }
  std::erase_if(_destroyQueue, [](const PendingDestroy& d) { return !d.object.IsSet(); });
}

void Engine::UnloadScene(Scene& scene) {
  for (const auto& m : _modules) m.module->OnSceneUnloading(scene);
  // Roots first, in sibling order; each takes its subtree.
  while (!scene._roots.empty()) DestroyEntityNow(*scene._roots.front());
}

void Engine::Quit() {
  if (_quitting) return;
  _quitting = true;
  for (Scene* scene : _scenes.Loaded()) {
    std::vector<Ref<Component>> created;
    for (const auto& e : scene->Entities())
      if (e)
        for (const auto& c : e->_components)
          if (c && c->_created && !c->_destroying) created.emplace_back(c.get());
    for (const auto& c : created)
      if (c) Dispatch(*c, "OnApplicationQuit", [&c] { c->OnApplicationQuit(); });
  }
}

void Engine::ReportFailure(const Component& component, const char* callback, const std::exception_ptr& error) {
  std::string what;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
    what = "an exception of unknown type";
  }
  // The component may have been destroyed by its own failing callback; its memory lives to the end of
  // the frame, so its class and its entity's name can still be read.
  _log.Error(FullTypeName(typeid(component)) + " on '" + component.GetEntity().GetName() + "' failed in " + callback +
             ": " + what);
}

// ---------------------------------------------------------------------------------------------------
// The frame.

void Engine::RunStarts() {
  if (_pendingStarts.empty()) return;
  // Starts may enable more behaviours; they start in this same pass, after the ones before them.
  for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
    Behaviour* b = _pendingStarts[i].Get();
    if (!b) continue;
    b->_startQueued = false;
    if (b->_started || !b->_enabledActive) continue;
    b->_started = true;
    Dispatch(*b, "OnStart", [b] { b->OnStart(); });
  }
  _pendingStarts.clear();
}

template <class F>
void Engine::ForEachTicking(const char* callback, F&& f) {
  // Behaviours enabled during the walk are appended and have not started, so they are skipped; ones
  // disabled or destroyed leave a hole. Holes are closed once no walk is running. The try block of each
  // call costs nothing unless it throws.
  ++_tickWalks;
  for (std::size_t i = 0; i < _ticking.size(); ++i) {
    Behaviour* b = _ticking[i];
    if (b && b->_started) Dispatch(*b, callback, [&f, b] { f(*b); });
  }
  if (--_tickWalks == 0) CompactTicking();
}

void Engine::CompactTicking() {
  if (_tickHoles == 0 || _tickWalks > 0) return;
  // Only worth the move once a good share are holes.
  if (_tickHoles * 4 < _ticking.size() && _tickHoles < 64) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < _ticking.size(); ++i)
    if (Behaviour* b = _ticking[i]) {
      b->_tickSlot = static_cast<std::int32_t>(out);
      _ticking[out++] = b;
    }
  _ticking.resize(out);
  _tickHoles = 0;
}

void Engine::RunModules(FrameStage stage) {
  for (std::size_t i = 0; i < _modules.size(); ++i) {
    EngineModule* running = _modules[i].module.get();
    running->OnStage(stage, *this);
    // A module made on first use inside a stage (the tween manager of a tween started by a press
    // handler) goes in by its order; one placed before the running module shifts it, and going on by
    // index would run it again: the interface would hear the same press twice. Carry on after it.
    if (_modules[i].module.get() != running)
      for (std::size_t j = 0; j < _modules.size(); ++j)
        if (_modules[j].module.get() == running) i = j;
  }
}

void Engine::SetProfiling(bool on) {
  _profilingAsks = std::max(0, _profilingAsks + (on ? 1 : -1));
  _profiling = _profilingAsks > 0;
  if (!_profiling) _profile = FrameProfile{};
}

FrameProfile Engine::ProfileMeans() const {
  FrameProfile means;
  if (_profiledFrames == 0) return means;
  for (int i = 0; i < FrameProfile::kStages; ++i)
    means.micros[static_cast<std::size_t>(i)] =
        _profileSums.micros[static_cast<std::size_t>(i)] / static_cast<double>(_profiledFrames);
  return means;
}

void Engine::RunFrame(float realDelta) {
  Engine* const outer = g_current;
  g_current = this;
  FrameProfile* const profile = _profiling ? &_profile : nullptr;

  {
    StageTimer timer(profile, ProfileStage::Input);
    _time.BeginFrame(realDelta);
    RunModules(FrameStage::PollInput);
    _input.BeginFrame();
    RunModules(FrameStage::Input);
  }
  {
    // Physics catches up with scaled time in whole steps; a long stall is cut short rather than
    // replayed step by step.
    StageTimer timer(profile, ProfileStage::Physics);
    _physicsAccumulator += _time.DeltaTime();
    int steps = 0;
    while (_physicsAccumulator >= Time::kFixedDeltaTime - 1e-6 && steps < kMaxPhysicsStepsPerFrame) {
      _physicsAccumulator -= Time::kFixedDeltaTime;
      ++steps;
      RunStarts();
      _time.BeginPhysicsTick();
      ForEachTicking("OnPhysicsTick", [](Behaviour& b) { b.OnPhysicsTick(); });
      RunModules(FrameStage::PhysicsTick);
      RunModules(FrameStage::PhysicsStep);
      _time.EndPhysicsTick();
    }
    if (steps == kMaxPhysicsStepsPerFrame) _physicsAccumulator = std::min(_physicsAccumulator, 0.0);
  }
  {
    StageTimer timer(profile, ProfileStage::Start);
    RunStarts();
  }
  {
    StageTimer timer(profile, ProfileStage::FrameTick);
    ForEachTicking("OnFrameTick", [](Behaviour& b) { b.OnFrameTick(); });
  }
  {
    StageTimer timer(profile, ProfileStage::Routines);
    _delayed.Update();
    RunModules(FrameStage::Routines);
  }
  {
    StageTimer timer(profile, ProfileStage::Tweens);
    RunModules(FrameStage::Tweens);
  }
  {
    StageTimer timer(profile, ProfileStage::LateTick);
    ForEachTicking("OnLateFrameTick", [](Behaviour& b) { b.OnLateFrameTick(); });
    RunModules(FrameStage::LateTick);
  }
  {
    StageTimer timer(profile, ProfileStage::Render);
    RunModules(FrameStage::Render);
  }
  {
    // Destructions first, so a scene load never meets an entity that was asked to die this frame.
    StageTimer timer(profile, ProfileStage::EndOfFrame);
    FlushDestructions();
    RunModules(FrameStage::EndOfFrame);
    if (_scenes.PendingLoad()) {
      const std::string name = *_scenes.PendingLoad();
      _scenes.LoadNow(name);
    }
    for (Scene* s : _scenes.Loaded()) s->Compact();
    _graveyard.clear();
    CompactTicking();
  }
  if (profile) {
    for (std::size_t i = 0; i < _profile.micros.size(); ++i) _profileSums.micros[i] += _profile.micros[i];
    ++_profiledFrames;
  }

  g_current = outer;
}

}  // namespace pelorin::engine

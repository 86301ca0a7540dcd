#pragma once
#include <algorithm>
#include <array>
#include <chrono>
#include <exception>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace pelorin::engine {

/// The timed parts of a frame, in the order RunFrame runs them.
enum class ProfileStage : int {
  Input,       ///< the clock and the frame's input
  Physics,     ///< the physics steps: OnPhysicsTick, the world's step, contacts and triggers
  Start,       ///< OnStart of new behaviours
  FrameTick,   ///< OnFrameTick
  Routines,    ///< delayed calls and routines that are due
  Tweens,      ///< tweens of the frame-tick kind
  LateTick,    ///< OnLateFrameTick, late tweens, camera brains
  Render,      ///< drawing the frame
  EndOfFrame,  ///< destructions, then a requested scene load
  Count,
};

/// The name the debug overlay and the benchmarks show for a stage ("frame tick").
constexpr const char* ProfileStageName(ProfileStage stage) {
  switch (stage) {
    case ProfileStage::Input:
      return "input";
    case ProfileStage::Physics:
      return "physics";
    case ProfileStage::Start:
      return "start";
    case ProfileStage::FrameTick:
      return "frame tick";
    case ProfileStage::Routines:
      return "routines";
    case ProfileStage::Tweens:
      return "tweens";
    case ProfileStage::LateTick:
      return "late tick";
    case ProfileStage::Render:
      return "render";
    case ProfileStage::EndOfFrame:
      return "end of frame";
    case ProfileStage::Count:
      break;
  }
  return "?";
}

/// How long each stage of the last frame took, microseconds.
struct FrameProfile {
  static constexpr int kStages = static_cast<int>(ProfileStage::Count);
  std::array<double, kStages> micros{};
  double& operator[](ProfileStage stage) { return micros[static_cast<std::size_t>(stage)]; }
  double operator[](ProfileStage stage) const { return micros[static_cast<std::size_t>(stage)]; }
  double Total() const {
    double t = 0;
    for (double m : micros) t += m;
    return t;
  }
};

/// The engine: clocks, input, log, scenes, the lifecycle of entities and components, and the frame.
///
/// One engine is current at a time (the newest alive); the static helpers of the game reach the running
/// engine through Current(). Everything runs on the thread that runs frames.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  Time& GetTime() { return _time; }
  Input& GetInput() { return _input; }
  Log& GetLog() { return _log; }
  /// The generator everything in this engine draws from (Random::Global() while it runs).
  Random& GetRandom() { return _random; }
  SceneManager& Scenes() { return _scenes; }
  Scene& ActiveScene() { return _scenes.Active(); }
  DelayedCalls& Delayed() { return _delayed; }
  /// The last frame's stage times; all zero while profiling is off.
  const FrameProfile& Profile() const { return _profile; }
  /// Stage times are measured only while asked for (the debug overlay asks while it shows, a run with
  /// --profile throughout): each SetProfiling(true) asks until its SetProfiling(false).
  void SetProfiling(bool on);
  bool IsProfiling() const { return _profiling; }
  /// Each stage's mean time over every frame timed so far, microseconds, and how many frames that is.
  FrameProfile ProfileMeans() const;
  std::int64_t ProfiledFrames() const { return _profiledFrames; }

  /// A new entity in the active scene (or in its parent's scene).
  Entity& CreateEntity(std::string name, Transform* parent = nullptr) {
    return ActiveScene().CreateEntity(std::move(name), parent);
  }

  /// Destroys an entity (with its descendants) or a component at the end of the frame in which
  /// `delay` seconds of scaled time have passed. Until then it stays alive.
  void Destroy(Object& object, float delay = 0.0f);
  void Destroy(const Ref<Object>& object, float delay = 0.0f) {
    if (object) Destroy(*object, delay);
  }
  /// Destroys at once: disable and destroy callbacks run now, Refs go missing now. The memory is freed at
  /// the end of the frame, so a caller still inside the destroyed object's callback is safe.
  void DestroyNow(Object& object);

  /// Lets a held entity (and its held descendants) come alive: callbacks of active ones run now.
  void Release(Entity& root);
  /// Moves an entity's root to the persistent scene, which survives scene loads.
  void DontDestroyOnLoad(Entity& entity);

  /// The first component of class T (or a subclass) on an active entity of the loaded scenes.
  template <class T>
  T* Find() {
    for (Scene* s : _scenes.Loaded())
      if (T* found = s->Find<T>()) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> Finds() {
    std::vector<T*> found;
    for (Scene* s : _scenes.Loaded()) s->AppendFinds(found);
    return found;
  }

  /// Runs one frame that lasted realDelta seconds of real time.
  void RunFrame(float realDelta);
  /// Tells every created component that the program quits (OnApplicationQuit), once.
  void Quit();
  bool IsQuitting() const { return _quitting; }

  /// Adds a module. Within each stage modules run in the order of their ModuleOrder, whatever the order
  /// they were added in; modules of the same order keep the order they were added in.
  template <class T, class... Args>
  T& AddModule(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& module = *owned;
    const ModuleOrder order = module.Order();
    const auto at = std::find_if(_modules.begin(), _modules.end(),
                                 [order](const ModuleEntry& m) { return m.module->Order() > order; });
    _modules.insert(at, {typeid(T), std::move(owned)});
    return module;
  }
  template <class T>
  T* GetModule() const {
    for (const auto& m : _modules)
      if (m.type == typeid(T)) return static_cast<T*>(m.module.get());
    return nullptr;
  }

  /// Runs one callback of a component. A failure that escapes it is written to the log at error level,
  /// naming the component, its entity and the callback, and the caller goes on as if it had returned:
  /// one faulty behaviour never ends the frame, nor the load or activation it happens in. False when the
  /// callback failed.
  template <class F>
  bool Dispatch(const Component& component, const char* callback, F&& call) {
    try {
      call();
      return true;
    } catch (...) {
      ReportFailure(component, callback, std::current_exception());
      return false;
    }
  }

  /// A slot per key for lookups that keep what they found (the facades' scene singletons). The slots
  /// belong to this engine, so nothing cached outlives the engine it was found in.
  Ref<Object>& LookupCache(std::size_t slot) {
    if (slot >= _lookupCache.size()) _lookupCache.resize(slot + 1);
    return _lookupCache[slot];
  }
  /// A number for one kind of kept lookup, handed out once per kind, the same in every engine.
  static std::size_t NewLookupSlot();

  // Lifecycle plumbing, called by Entity, Component, Transform and Scene.
  void RefreshActivity(Entity& root);
  void RefreshComponent(Component& component);
  void OnParentChanged(Entity& entity);

  /// The behaviours that currently receive ticks, in the order they were enabled.
  std::size_t TickingCount() const { return _ticking.size() - _tickHoles; }

 private:
  friend class SceneManager;
  void Awaken(Component& c);
  /// Sets the active-in-hierarchy flags of a subtree, listing the entities whose flag changed, in walk
  /// order; RefreshActivity then runs their callbacks.
  void MarkActivity(Entity& entity, std::vector<std::pair<Ref<Entity>, bool>>& changed);
  void Sleep(Component& c);
  void DestroyEntityNow(Entity& entity);
  void DestroyComponentNow(Component& component);
  void UnloadScene(Scene& scene);

  void ReportFailure(const Component& component, const char* callback, const std::exception_ptr& error);

  void RunStarts();
  template <class F>
  void ForEachTicking(const char* callback, F&& f);
  void RunModules(FrameStage stage);
  void FlushDestructions();
  void CompactTicking();

  Engine* _previous = nullptr;
  Time _time;
  Input _input;
  Log _log;
  Random _random;
  DelayedCalls _delayed{_time};
  struct ModuleEntry {
    std::type_index type;
    std::unique_ptr<EngineModule> module;
  };
  std::vector<ModuleEntry> _modules;
  std::vector<Ref<Object>> _lookupCache;
  SceneManager _scenes;

  std::vector<Behaviour*> _ticking;
  std::size_t _tickHoles = 0;
  int _tickWalks = 0;
  std::vector<Ref<Behaviour>> _pendingStarts;

  struct PendingDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<PendingDestroy> _destroyQueue;
  std::vector<std::unique_ptr<Object>> _graveyard;
  // The lists of changed entities RefreshActivity works through, one per level of nesting (a callback may
  // switch something else), kept so that switching things on and off allocates nothing once warm.
  std::vector<std::unique_ptr<std::vector<std::pair<Ref<Entity>, bool>>>> _activityLists;
  std::size_t _activityDepth = 0;

  double _physicsAccumulator = 0.0;
  FrameProfile _profile;
  FrameProfile _profileSums;
  std::int64_t _profiledFrames = 0;
  int _profilingAsks = 0;
  bool _profiling = false;
  bool _quitting = false;
};

}  // namespace pelorin::engine

#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace pelorin::engine {

class Entity;
class Transform;
class Engine;
class Scene;
class Collider;
struct Contact;

/// A piece of an entity. The engine calls it at fixed moments; every callback may create, destroy,
/// (de)activate or re-parent anything, itself included.
///
/// Lifecycle, in order:
///   OnCreate    once, when its entity is first active in the hierarchy (after all fields are applied,
///               for content loaded from files);
///   OnEnable    each time it becomes active and enabled, right after OnCreate the first time;
///   OnDisable   each time it stops being active and enabled (entity deactivated, behaviour disabled,
///               destruction);
///   OnDestroy   once, when it is destroyed, if OnCreate ran.
/// OnValidate runs once after a scene or template it belongs to has been loaded and its fields applied,
/// before OnCreate. OnApplicationQuit runs on every created component when the program quits.
/// Plain components get no OnStart and no ticks; those belong to Behaviour.
/// A callback that throws is written to the log with its component and entity, and the engine goes on as
/// if it had returned: the component counts as created, enabled or started all the same.
class Component : public Object {
 public:
  Entity& GetEntity() const { return *_entity; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  Scene& GetScene() const;
  const std::string& GetName() const override;

  /// Plain components are always enabled; Behaviour has a switch.
  virtual bool IsEnabled() const { return true; }
  /// Enabled and on an entity that is active in the hierarchy, and OnEnable has run.
  bool IsActiveAndEnabled() const { return _enabledActive; }
  /// Whether OnCreate has run.
  bool IsCreated() const { return _created; }
  /// Counts OnDisable calls; work started while enabled can tell whether it was interrupted since.
  std::uint32_t DisableCount() const { return _disableCount; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnValidate() {}
  virtual void OnApplicationQuit() {}
  /// A collider of this entity (or of the rigidbody on it) started touching another.
  virtual void OnContact(const Contact&) {}
  /// Another collider entered or left a trigger of this entity, or this entity's collider entered one.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  /// The entity's layer changed; colliders refresh their filters at once.
  virtual void OnLayerChanged() {}
  /// The entity's transform changed parent.
  virtual void OnParentChanged() {}

 private:
  friend class Engine;
  friend class Entity;
  friend class Behaviour;
  Entity* _entity = nullptr;
  bool _created = false;
  bool _enabledActive = false;
  bool _destroying = false;
  std::uint32_t _disableCount = 0;
};

/// A scripted component: it has an enabled switch, a first-frame start and the ticks.
///
///   OnStart          once, before the first tick it receives (of any kind);
///   OnPhysicsTick    each physics step (0.02 s of scaled time), before the physics world steps;
///   OnFrameTick      each frame;
///   OnLateFrameTick  each frame, after every OnFrameTick, routine and tween of the frame.
class Behaviour : public Component {
 public:
  bool IsEnabled() const override { return _enabled; }
  /// Switching calls OnEnable / OnDisable when the entity is active in the hierarchy.
  void SetEnabled(bool enabled);
  bool IsStarted() const { return _started; }

  virtual void OnStart() {}
  virtual void OnFrameTick() {}
  virtual void OnPhysicsTick() {}
  virtual void OnLateFrameTick() {}

 private:
  friend class Engine;
  bool _enabled = true;
  bool _started = false;
  bool _startQueued = false;
  std::int32_t _tickSlot = -1;
};

}  // namespace pelorin::engine

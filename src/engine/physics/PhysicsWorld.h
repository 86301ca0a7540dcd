#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/physics/BodyPool.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;
class btTypedConstraint;
class btDiscreteDynamicsWorld;

namespace pelorin::engine {

class Collider;
class Rigidbody;
class PhysicsStepListener;
class Engine;
class Entity;
class Transform;

/// The engine's physics: a Bullet world stepped once per physics tick (FrameStage::PhysicsStep).
///
/// One step, in order: step listeners (joints, cables) prepare; bodies and static colliders whose
/// transforms were moved take the new pose; Bullet steps 0.02 s; listeners correct what the solver left
/// (joint projection); dynamic bodies write their pose back;
/// then contacts and triggers that began (or ended) are reported. Reports are collected first and
/// delivered after, so a callback may destroy, deactivate or re-layer anything.
///
/// Add it once at start-up with engine.AddModule<PhysicsWorld>(); components that find no world add one.
class PhysicsWorld final : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Physics; }
  /// Layers from resources "settings/PhysicsLayers.json", defaults when the file is missing or bad.
  PhysicsWorld();
  explicit PhysicsWorld(PhysicsLayers layers);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The engine's world, added on first use.
  static PhysicsWorld& Of(Engine& engine);
  /// The running engine's world, or nullptr when none runs or it has no world.
  static PhysicsWorld* Current();

  void OnStage(FrameStage stage, Engine& engine) override;

  /// One step of dt seconds (the engine calls it with 0.02 s).
  void Step(float dt);
  /// Whether Bullet is inside its step; structure must not change then.
  bool IsStepping() const { return _stepping; }

  const PhysicsLayers& Layers() const { return _layers; }
  /// Changes the layers; every collider takes the new matrix at once.
  void SetLayers(PhysicsLayers layers);

  /// World units per second², (0, -9.81, 0) by default.
  Vector3 GetGravity() const { return _gravity; }
  void SetGravity(const Vector3& gravity);

  /// The nearest hit along the ray within maxDistance on the mask's layers. Triggers are skipped unless
  /// asked for: a ray is a query about solid things (hook aiming, line of sight), and trigger volumes
  /// would shadow what stands inside them.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask = ~LayerMask{0},
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
  /// Every hit along the ray, nearest first, one per collider.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = ~LayerMask{0},
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;

  /// The physics material asset of this name, read once and kept; nullptr when it can't be loaded
  /// (logged once per name, naming the entity that first asked).
  const PhysicsMaterial* FindMaterial(const std::string& name, const std::string& askedBy);

  /// How many rigidbodies and standalone colliders are in the world.
  std::size_t BodyCount() const { return _bodies.size(); }
  /// The rigidbodies in the world, parents before the bodies below them.
  std::vector<Rigidbody*> Bodies() const;
  std::size_t StaticColliderCount() const { return _colliders.size(); }
  /// How many pairs of colliders touch now.
  std::size_t TouchingPairCount() const;

  // Plumbing for rigidbodies, colliders, joints and cables.
  void AddBody(Rigidbody& body);
  /// A body was given a move for the next step.
  void NoteMove(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  /// Re-resolves which body the colliders of this subtree belong to (after re-parenting or a rigidbody
  /// coming or going).
  void RefreshAttachments(Entity& root);
  /// A collider's layer, trigger flag or shape changed.
  void RefreshCollider(Collider& collider);
  /// A body's flags (kinematic, gravity, mass) changed: it is re-added to the world.
  void RefreshBody(Rigidbody& body);
  void AddListener(PhysicsStepListener& listener);
  void RemoveListener(PhysicsStepListener& listener);
  void AddConstraint(btTypedConstraint& constraint, bool disableCollisionsBetweenBodies);
  void RemoveConstraint(btTypedConstraint& constraint);
  btDiscreteDynamicsWorld& Native();
  /// Where bodies made while this world runs keep their Bullet body.
  const std::shared_ptr<BodyPool>& Pool() const { return _pool; }

 private:
  struct NativeWorld;
  struct Pairs;
  /// What the step reads of a body each time, side by side with the others'. Most bodies in a world
  /// are dynamic, whole and unmoved by code: for those the step reads only this, the transform's stamp
  /// and the Bullet body.
  struct BodyEntry {
    Rigidbody* rb;
    btRigidBody* body;
    Transform* transform;
    std::uint64_t syncedStamp;
    Vector3 startVelocity;
    /// Kinematic, made of colliders below its entity, or given a move: the step looks at the rigidbody.
    bool busy;
  };
  void RenumberBodies(std::size_t from);
  void UpdateBusy(Rigidbody& body);
  void SyncIn(float dt);
  void WriteBack();
  void SyncColliders();
  void SyncCollider(Collider& collider);
  void RebuildBodyShape(Rigidbody& body);
  void AttachTo(Collider& collider, Rigidbody* body);
  void InsertColliderObject(Collider& collider);
  void EraseColliderObject(Collider& collider);
  void ApplyFilter(Collider& collider);
  void ApplyBodyFilter(Rigidbody& body);
  void InsertBody(Rigidbody& body);
  void EraseBody(Rigidbody& body);
  void ReportContacts();
  void NoteStructureChange();
  bool IsFrozen(const btCollisionObject& object) const;
  template <class F>
  void ForEachListener(F&& call);
  Rigidbody* FindOwner(Collider& collider) const;
  Vector3 ImpactVelocity(const Collider& collider) const;

  PhysicsLayers _layers;
  /// Loaded materials by asset name; none for a name that could not be loaded.
  std::map<std::string, std::optional<PhysicsMaterial>, std::less<>> _materials;
  Vector3 _gravity{0.0f, -9.81f, 0.0f};
  std::shared_ptr<BodyPool> _pool = std::make_shared<BodyPool>();
  std::unique_ptr<NativeWorld> _native;
  std::unique_ptr<Pairs> _pairs;
  /// In order of depth, so that write-back sets a parent before its children.
  std::vector<BodyEntry> _bodies;
  std::vector<Collider*> _colliders;
  /// Entries removed while the list is walked are set to null and swept out after the walk.
  std::vector<PhysicsStepListener*> _listeners;
  int _walkingListeners = 0;
  bool _listenersRemoved = false;
  bool _stepping = false;
  std::uint32_t _stepCount = 0;
  /// The step count when objects last came, went, changed filter or shape, or a static collider moved.
  std::uint32_t _structureChangedAt = 0;
  /// A frozen object woke (or a static collider first moved) since contacts were last reported.
  bool _thawed = false;
  /// Bodies awake in this step or the last, or kinematic (counted by the write-back).
  std::size_t _liveBodies = 0;
  /// Standalone colliders that are never frozen: moved by code, or moved since they came.
  std::size_t _liveColliders = 0;
};

}  // namespace pelorin::engine

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/assets/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

namespace {

// A pair starts touching when a point comes this close (or the solver pushed); it keeps touching for as
// long as Bullet keeps a point between them, so a resting body does not flicker in and out of contact.
constexpr float kTouchDistance = 0.005f;
constexpr float kMaxRayDistance = 1.0e5f;
constexpr int kCorrectionPasses = 8;

int Group(int layer) { return static_cast<int>(LayerMask{1} << (layer & 31)); }

Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kTagCollider) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kTagBody) return nullptr;
  const auto* body = static_cast<Rigidbody*>(object->getUserPointer());
  const auto& colliders = body->Colliders();
  if (colliders.empty()) return nullptr;
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < colliders.size())
    return colliders[static_cast<std::size_t>(childIndex)];
  return colliders.front();
}

const PhysicsMaterial& SurfaceOf(const btCollisionObject* object, int childIndex) {
  static const PhysicsMaterial kDefault;
  const Collider* collider = ColliderOf(object, childIndex);
  return collider && collider->HasMaterial() ? collider->GetMaterial() : kDefault;
}

// Bullet's hook for surfaces of their own: called for each contact point it adds or refreshes on a pair
// where either object is flagged CF_CUSTOM_MATERIAL_CALLBACK (one of its colliders has a material);
// other pairs keep Bullet's own rule, which is the default material's.
bool CombineSurfaces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                     const btCollisionObjectWrapper* b, int, int indexB) {
  const PhysicsMaterial& first = SurfaceOf(a->getCollisionObject(), indexA);
  const PhysicsMaterial& second = SurfaceOf(b->getCollisionObject(), indexB);
  // Bullet holds combined friction to 10 as well.
  point.m_combinedFriction = std::min(PhysicsMaterial::CombinedFriction(first, second), 10.0f);
  point.m_combinedRestitution = PhysicsMaterial::CombinedRestitution(first, second);
  return true;
}

bool AnyMaterial(const std::vector<Collider*>& colliders) {
  return std::any_of(colliders.begin(), colliders.end(), [](const Collider* c) { return c->HasMaterial(); });
}

}  // namespace

// The velocity a collider's body had as the step began: what it struck with.
Vector3 PhysicsWorld::ImpactVelocity(const Collider& collider) const {
  const Rigidbody* body = collider.GetAttachedRigidbody();
  if (!body) return Vector3(0.0f);
  return body->_inWorld ? _bodies[body->_worldSlot].startVelocity : body->_stepStartVelocity;
}

namespace {

RaycastHit MakeHit(const Ray& ray, const RayQuery::Hit& found) {
  RaycastHit hit;
  hit.distance = found.distance;
  hit.point = ray.GetPoint(found.distance);
  hit.normal = found.normal;
  hit.collider = found.collider;
  hit.rigidbody = found.collider->GetAttachedRigidbody();
  return hit;
}

/// Sends a report to the components of an entity, and of its rigidbody's entity when that is another.
/// A component whose callback throws is logged by the engine and the others still hear the report.
template <class F>
void Deliver(const Ref<Entity>& first, const Ref<Entity>& second, const char* callback, F&& call) {
  for (const Ref<Entity>* target : {&first, &second}) {
    if (target == &second && second == first) break;
    // Callbacks may add or destroy components (and entities): index afresh and re-check each time.
    for (std::size_t i = 0; *target && i < (*target)->Components().size(); ++i) {
      Component* c = (*target)->Components()[i].get();
      if (c && c->IsActiveAndEnabled()) c->GetEngine().Dispatch(*c, callback, [&call, c] { call(*c); });
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------

struct PhysicsWorld::NativeWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct PhysicsWorld::Pairs {
  struct Key {
    std::uint64_t a, b;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& k) const { return std::hash<std::uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
  };
  struct Touch {
    Key key;
    Ref<Collider> a, b;
    bool trigger;
    // The objects of the manifold it was last seen in; current whenever no structure changed since.
    const btCollisionObject* objectA;
    const btCollisionObject* objectB;
  };
  struct Report {
    Ref<Collider> a, b;
    bool trigger;
    bool enter;
    std::vector<ContactPoint> points;  // from a's side
    float impulse = 0.0f;
  };
  // Touches lie side by side, the step each was last seen in beside them, so the sweep after each step
  // reads little; the index finds one by its pair of collider ids.
  std::vector<Touch> touches;
  std::vector<std::uint32_t> seen;
  std::unordered_map<Key, std::uint32_t, Hash> index;
  std::vector<Report> reports;
  /// The touches that end in a step, with their keys, put in key order before they are reported.
  std::vector<std::pair<Key, Report>> ending;

  /// The slot of a touch, or -1.
  std::ptrdiff_t Find(const Key& key) const {
    const auto it = index.find(key);
    return it == index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }
  void Add(Touch touch, std::uint32_t step) {
    index.emplace(touch.key, static_cast<std::uint32_t>(touches.size()));
    touches.push_back(std::move(touch));
    seen.push_back(step);
  }
  /// Removes the touch at i; the last one takes its place.
  void EraseAt(std::size_t i) {
    index.erase(touches[i].key);
    if (i + 1 != touches.size()) {
      touches[i] = std::move(touches.back());
      seen[i] = seen.back();
      index[touches[i].key] = static_cast<std::uint32_t>(i);
    }
    touches.pop_back();
    seen.pop_back();
  }
};

PhysicsWorld::PhysicsWorld() : PhysicsWorld(PhysicsLayers()) {
  Log* log = Engine::Current() ? &Engine::Current()->GetLog() : nullptr;
  if (log) _layers = PhysicsLayers::LoadOrDefault(ResourcePath("settings/PhysicsLayers.json"), *log);
}

PhysicsWorld::PhysicsWorld(PhysicsLayers layers)
    : _layers(std::move(layers)), _native(std::make_unique<NativeWorld>()), _pairs(std::make_unique<Pairs>()) {
  _native->world.setGravity(ToBt(_gravity));
  gContactAddedCallback = &CombineSurfaces;
  // Static colliders are moved by hand (with their bounds updated then), so only awake objects need
  // their bounds refreshed each step.
  _native->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave before the world goes; any still here are let go without callbacks.
  for (PhysicsStepListener* l : std::vector(_listeners))
    if (l) RemoveListener(*l);
  while (!_bodies.empty()) RemoveBody(*_bodies.back().rb);
  for (Collider* c : std::vector(_colliders)) RemoveCollider(*c);
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
  if (auto* world = engine.GetModule<PhysicsWorld>()) return *world;
  return engine.AddModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetModule<PhysicsWorld>() : nullptr;
}

btDiscreteDynamicsWorld& PhysicsWorld::Native() { return _native->world; }

void PhysicsWorld::OnStage(FrameStage stage, Engine& engine) {
  if (stage == FrameStage::PhysicsStep) Step(engine.GetTime().FixedDeltaTime());
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
  _gravity = gravity;
  _native->world.setGravity(ToBt(gravity));
  for (BodyEntry& e : _bodies) e.rb->ApplyFlags();
}

void PhysicsWorld::SetLayers(PhysicsLayers layers) {
  _layers = std::move(layers);
  for (Collider* c : std::vector(_colliders)) ApplyFilter(*c);
  std::vector<Rigidbody*> bodies;
  for (const BodyEntry& e : _bodies) bodies.push_back(e.rb);
  for (Rigidbody* b : bodies) ApplyBodyFilter(*b);
}

const PhysicsMaterial* PhysicsWorld::FindMaterial(const std::string& name, const std::string& askedBy) {
  if (auto it = _materials.find(name); it != _materials.end()) return it->second ? &*it->second : nullptr;
  std::string problem;
  std::optional<PhysicsMaterial> material;
  try {
    if (auto loaded = LoadDataAsset<PhysicsMaterial>(name)) {
      material = *loaded;
      material->Clamp();
    } else {
      problem = "there is no such asset";
    }
  } catch (const ContentFailure& failure) {
    problem = failure.what();
  }
  if (!material) {
    const std::string text = "Physics material \"" + name + "\" of " + askedBy + " can't be used (" + problem +
                             "); the default surface is used";
    LogError(text);
  }
  const auto& kept = _materials.emplace(name, material).first->second;
  return kept ? &*kept : nullptr;
}

std::vector<Rigidbody*> PhysicsWorld::Bodies() const {
  std::vector<Rigidbody*> bodies;
  bodies.reserve(_bodies.size());
  for (const BodyEntry& e : _bodies) bodies.push_back(e.rb);
  return bodies;
}

std::size_t PhysicsWorld::TouchingPairCount() const { return _pairs->touches.size(); }

// ---------------------------------------------------------------------------------------------------
// The step.

void PhysicsWorld::Step(float dt) {
  SyncIn(dt);
  ForEachListener([dt](PhysicsStepListener& l) { l.BeforePhysicsStep(dt); });
  _stepping = true;
  _native->world.stepSimulation(dt, 0);
  _stepping = false;
  ++_stepCount;
  // Corrections of one joint disturb its neighbours' (a torso moved to its arm opens the neck): a few
  // passes settle a chain. Most joints correct nothing (no projection distance); then no pass runs.
  const bool correcting = std::any_of(_listeners.begin(), _listeners.end(),
                                      [](const PhysicsStepListener* l) { return l && l->WantsCorrection(); });
  if (correcting)
    for (int pass = 0; pass < kCorrectionPasses; ++pass)
      ForEachListener([dt](PhysicsStepListener& l) { l.AfterPhysicsStep(dt); });
  WriteBack();
  SyncColliders();
  ReportContacts();
}

// Listeners may add or remove listeners (a joint whose body left): those added are heard from the next
// walk, those removed are not called again.
template <class F>
void PhysicsWorld::ForEachListener(F&& call) {
  ++_walkingListeners;
  const std::size_t count = _listeners.size();
  for (std::size_t i = 0; i < count; ++i)
    if (PhysicsStepListener* l = _listeners[i]) call(*l);
  if (--_walkingListeners == 0 && _listenersRemoved) {
    std::erase(_listeners, nullptr);
    _listenersRemoved = false;
  }
}

void PhysicsWorld::SyncIn(float dt) {
  for (BodyEntry& e : _bodies) {
    btRigidBody& body = *e.body;
    if (e.transform->PoseStamp() != e.syncedStamp) {
      // Someone moved the transform: the body is placed there.
      const btTransform pose = ToBt(e.transform->GetPosition(), e.transform->GetRotation());
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      body.activate(true);
      _native->world.updateSingleAabb(&body);
      e.syncedStamp = e.transform->PoseStamp();
    }
    if (!e.busy) {
      // The spin a body may carry into the step: fast-turning light parts otherwise outrun their joints.
      const btVector3& spin = body.getAngularVelocity();
      const btScalar spin2 = spin.length2();
      if (spin2 > 0) {
        const float limit = std::max(e.rb->_maxAngularVelocity, 0.0f);
        if (spin2 > limit * limit) body.setAngularVelocity(spin * (limit / std::sqrt(spin2)));
      }
      e.startVelocity = FromBt(body.getLinearVelocity());
      continue;
    }
    Rigidbody* rb = e.rb;
    if (rb->_hasCompoundChildren) {
      // A child collider moved against its body: the compound follows.
      bool changed = false;
      for (std::size_t i = 0; i < rb->_colliders.size(); ++i) {
        Collider* c = rb->_colliders[i];
        if (c->GetTransform().PoseStamp() == c->_syncedStamp) continue;
        changed = true;
        break;
      }
      if (changed) RebuildBodyShape(*rb);
    }
    if (rb->_isKinematic) {
      // Bullet derives a kinematic body's velocity from its interpolation pose to its new pose, so a
      // move sets only the new pose: the body sweeps there during the step and pushes what is in the way.
      const btTransform from = body.getWorldTransform();
      btTransform to = from;
      if (rb->_movePosition) to.setOrigin(ToBt(*rb->_movePosition));
      if (rb->_moveRotation) to.setRotation(ToBt(*rb->_moveRotation));
      btVector3 linear(0, 0, 0), angular(0, 0, 0);
      if (rb->_movePosition || rb->_moveRotation) {
        btTransformUtil::calculateVelocity(from, to, dt, linear, angular);
        body.setWorldTransform(to);
        _native->world.updateSingleAabb(&body);
      }
      e.startVelocity = FromBt(linear);
    } else {
      if (rb->_movePosition || rb->_moveRotation) {
        btTransform to = body.getWorldTransform();
        if (rb->_movePosition) to.setOrigin(ToBt(*rb->_movePosition));
        if (rb->_moveRotation) to.setRotation(ToBt(*rb->_moveRotation));
        body.setWorldTransform(to);
        body.setInterpolationWorldTransform(to);
        body.activate(true);
      }
      const btVector3 spin = body.getAngularVelocity();
      const float limit = std::max(rb->_maxAngularVelocity, 0.0f);
      if (spin.length2() > limit * limit) body.setAngularVelocity(spin * (limit / spin.length()));
      e.startVelocity = FromBt(body.getLinearVelocity());
    }
  }
  SyncColliders();
}

void PhysicsWorld::WriteBack() {
  _liveBodies = 0;
  for (BodyEntry& e : _bodies) {
    btRigidBody& body = *e.body;
    const bool active = body.isActive();
    const auto awakeAt = static_cast<std::uint32_t>(body.getUserIndex2());
    if (active) {
      // Awake now after sleeping through the last step and before: its touches may end.
      if (awakeAt + 2 < _stepCount) _thawed = true;
      body.setUserIndex2(static_cast<int>(_stepCount));
    }
    if (active || awakeAt + 1 >= _stepCount || body.isKinematicObject()) ++_liveBodies;
    Rigidbody* rb = nullptr;
    bool moved = active;
    if (e.busy) {
      rb = e.rb;
      if (rb->_isKinematic) moved = rb->_movePosition || rb->_moveRotation;
      rb->_movePosition.reset();
      rb->_moveRotation.reset();
      e.busy = rb->_isKinematic || rb->_hasCompoundChildren;
    }
    if (!moved) continue;
    const btTransform& pose = body.getWorldTransform();
    e.transform->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    e.syncedStamp = e.transform->PoseStamp();
    if (rb && rb->_hasCompoundChildren)
      for (Collider* c : rb->_colliders) c->_syncedStamp = c->GetTransform().PoseStamp();
  }
}

void PhysicsWorld::UpdateBusy(Rigidbody& rb) {
  if (!rb._inWorld) return;
  _bodies[rb._worldSlot].busy =
      rb._isKinematic || rb._hasCompoundChildren || rb._movePosition.has_value() || rb._moveRotation.has_value();
}

void PhysicsWorld::NoteMove(Rigidbody& rb) { UpdateBusy(rb); }

void PhysicsWorld::RenumberBodies(std::size_t from) {
  for (std::size_t i = from; i < _bodies.size(); ++i) _bodies[i].rb->_worldSlot = i;
}

void PhysicsWorld::NoteStructureChange() { _structureChangedAt = _stepCount; }

// Bullet leaves a pair alone while neither of its objects is awake: its manifold keeps the points it had,
// and the reports it gives are the ones it gave at the last step. That holds for a body asleep since
// before the last report (one that fell asleep in this step was still tested in it) and for a static
// collider that never moved (a moved one's stale pairs are dropped by the broadphase a few at a time,
// whenever it gets to them). Kinematic bodies move without waking, so they always count as awake.
// All it needs is on the object itself: a collider's object keeps in its second user index whether it
// moved, a body's the last step after which it was awake.
bool PhysicsWorld::IsFrozen(const btCollisionObject& object) const {
  if (object.isActive() || object.isKinematicObject()) return false;
  const auto mark = static_cast<std::uint32_t>(object.getUserIndex2());
  if (object.getUserIndex() == kTagCollider) return mark == 0;
  return object.getUserIndex() == kTagBody && mark + 1 < _stepCount;
}

void PhysicsWorld::SyncColliders() {
  for (Collider* c : _colliders)
    if (c->GetTransform().PoseStamp() != c->_syncedStamp) SyncCollider(*c);
}

namespace {
// Wakes every dynamic body whose bounds meet the box it is asked about.
struct WakeBodies final : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    btRigidBody* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
    if (body && !body->isStaticOrKinematicObject()) body->activate(true);
    return true;
  }
};
}  // namespace

void PhysicsWorld::SyncCollider(Collider& c) {
  Transform& t = c.GetTransform();
  // Bullet tests no pair of a sleeper and a static object, so the bodies around the collider's old and
  // new place wake to feel the move: they fall off a floor moved away and leave a trigger moved off.
  btBroadphaseProxy* proxy = c._object->getBroadphaseHandle();
  WakeBodies wake;
  if (proxy) _native->world.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
  c._object->setWorldTransform(ToBt(t.TransformPoint(c._center), t.GetRotation()));
  c._object->setInterpolationWorldTransform(c._object->getWorldTransform());
  if (proxy) {
    _native->world.updateSingleAabb(c._object.get());
    _native->world.getBroadphase()->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, wake);
  }
  c._syncedStamp = t.PoseStamp();
  if (!c._movedInWorld) {
    _thawed = true;
    if (!c.IsMovedByCode()) ++_liveColliders;
  }
  c._movedInWorld = true;
  c._object->setUserIndex2(1);
}

// ---------------------------------------------------------------------------------------------------
// Contacts and triggers.

namespace {
// The rigidbody a collision object stands for: its own for a body, the one a standalone collider sits
// under (or none) for a collider's object.
const Rigidbody* OwnerOf(const btCollisionObject* object, const Collider* collider) {
  if (object->getUserIndex() == kTagBody) return static_cast<const Rigidbody*>(object->getUserPointer());
  return collider->GetAttachedRigidbody();
}
}  // namespace

void PhysicsWorld::ReportContacts() {
  auto& reports = _pairs->reports;
  reports.clear();
  // After a change of structure (objects in or out, filters, shapes, static colliders moved) in this or
  // the last step, every manifold and every touch is looked at; otherwise pairs of sleepers are skipped
  // and their touches kept as they are.
  const bool skipFrozen = _structureChangedAt + 1 < _stepCount;
  // A world at rest: every pair is a pair of sleepers, and every touch stays as it is.
  if (skipFrozen && !_thawed && _liveBodies == 0 && _liveColliders == 0) return;
  btCollisionDispatcher& dispatcher = _native->dispatcher;
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const int count = manifold->getNumContacts();
    if (count == 0) continue;
    const btCollisionObject* o0 = manifold->getBody0();
    const btCollisionObject* o1 = manifold->getBody1();
    if (skipFrozen && IsFrozen(*o0) && IsFrozen(*o1)) continue;
    Collider* lastA = nullptr;
    Collider* lastB = nullptr;
    Pairs::Report* lastReport = nullptr;
    for (int p = 0; p < count; ++p) {
      const btManifoldPoint& pt = manifold->getContactPoint(p);
      Collider* a = ColliderOf(o0, pt.m_index0);
      Collider* b = ColliderOf(o1, pt.m_index1);
      if (!a || !b || a == b) continue;
      if (a != lastA || b != lastB) {
        // Parts of one body never touch each other (a standalone trigger below it meets its shape).
        const Rigidbody* owner = OwnerOf(o0, a);
        if (owner && owner == OwnerOf(o1, b)) continue;
        lastA = a;
        lastB = b;
        lastReport = nullptr;
        const bool swap = a->GetInstanceId() > b->GetInstanceId();
        const Pairs::Key key{swap ? b->GetInstanceId() : a->GetInstanceId(),
                             swap ? a->GetInstanceId() : b->GetInstanceId()};
        if (const std::ptrdiff_t slot = _pairs->Find(key); slot >= 0) {
          Pairs::Touch& touch = _pairs->touches[static_cast<std::size_t>(slot)];
          _pairs->seen[static_cast<std::size_t>(slot)] = _stepCount;
          touch.objectA = o0;
          touch.objectB = o1;
        } else {
          const bool begins = pt.getDistance() <= kTouchDistance || pt.getAppliedImpulse() > 0.0f;
          // A pair that has not begun yet may begin at a later point of the same manifold.
          if (!begins) {
            lastA = lastB = nullptr;
            continue;
          }
          const bool trigger = a->IsTrigger() || b->IsTrigger();
          _pairs->Add(Pairs::Touch{key, a, b, trigger, o0, o1}, _stepCount);
          reports.push_back({a, b, trigger, true, {}, 0.0f});
          lastReport = &reports.back();
        }
      }
      if (lastReport && !lastReport->trigger) {
        const btVector3 mid = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5);
        lastReport->points.push_back({FromBt(mid), FromBt(pt.m_normalWorldOnB), pt.getDistance()});
        lastReport->impulse += pt.getAppliedImpulse();
      }
    }
  }
  // A touch not seen in this step or the last was kept then because both its objects were frozen; they
  // still are unless one woke (or a static collider moved for the first time), so it is kept again
  // without looking at them.
  const bool checkAll = !skipFrozen || _thawed;
  _thawed = false;
  auto& ending = _pairs->ending;
  auto& touches = _pairs->touches;
  const auto& seen = _pairs->seen;
  for (std::size_t i = 0; i < touches.size();) {
    const std::uint32_t seenAt = seen[i];
    if (seenAt == _stepCount || (!checkAll && seenAt + 1 != _stepCount)) {
      ++i;
      continue;
    }
    Pairs::Touch& touch = touches[i];
    if (skipFrozen && IsFrozen(*touch.objectA) && IsFrozen(*touch.objectB)) {
      ++i;
      continue;
    }
    // A collider that left the world (disabled, destroyed) ends its touches silently; one that is still
    // here but no longer meets the other (moved apart, re-layered) leaves the trigger.
    if (touch.trigger && touch.a && touch.b && touch.a->_inWorld && touch.b->_inWorld)
      ending.push_back({touch.key, {touch.a, touch.b, true, false, {}, 0.0f}});
    _pairs->EraseAt(i);
  }
  if (!ending.empty()) {
    // The list's order follows the order touches began and ended in: exits go out in the order of the
    // pairs' ids instead, which is the order the colliders were made in, the same in every run of the
    // same play.
    std::sort(ending.begin(), ending.end(), [](const auto& x, const auto& y) {
      return x.first.a != y.first.a ? x.first.a < y.first.a : x.first.b < y.first.b;
    });
    for (auto& [key, report] : ending) reports.push_back(std::move(report));
    ending.clear();
  }
  if (reports.empty()) return;

  // Delivery runs over the collected reports: callbacks may change anything, the world included.
  std::vector<Pairs::Report> delivering;
  delivering.swap(reports);
  for (Pairs::Report& r : delivering) {
    if (!r.a || !r.b) continue;
    if (r.trigger) {
      for (int side = 0; side < 2; ++side) {
        const Ref<Collider>& self = side == 0 ? r.a : r.b;
        const Ref<Collider>& other = side == 0 ? r.b : r.a;
        if (!self || !other) break;
        Ref<Entity> own(&self->GetEntity());
        Ref<Entity> body(self->GetAttachedRigidbody() ? &self->GetAttachedRigidbody()->GetEntity()
                                                      : &self->GetEntity());
        Deliver(own, body, r.enter ? "OnTriggerEnter" : "OnTriggerExit", [&](Component& c) {
          if (!other) return;
          if (r.enter) c.OnTriggerEnter(*other);
          else c.OnTriggerExit(*other);
        });
      }
      continue;
    }
    for (int side = 0; side < 2; ++side) {
      const Ref<Collider>& self = side == 0 ? r.a : r.b;
      const Ref<Collider>& other = side == 0 ? r.b : r.a;
      if (!self || !other) break;
      Contact contact;
      contact.thisCollider = self;
      contact.collider = other;
      contact.rigidbody = other->GetAttachedRigidbody();
      contact.entity = contact.rigidbody ? &contact.rigidbody->GetEntity() : &other->GetEntity();
      contact.relativeVelocity = ImpactVelocity(*other) - ImpactVelocity(*self);
      contact.impulse = r.impulse;
      contact.points = r.points;
      if (side == 1)
        for (ContactPoint& p : contact.points) p.normal = -p.normal;
      Ref<Entity> own(&self->GetEntity());
      Ref<Entity> body(self->GetAttachedRigidbody() ? &self->GetAttachedRigidbody()->GetEntity() : &self->GetEntity());
      Deliver(own, body, "OnContact", [&](Component& c) { c.OnContact(contact); });
    }
  }
}

// ---------------------------------------------------------------------------------------------------
// Queries.

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) const {
  const float length = std::min(maxDistance, kMaxRayDistance);
  if (!(length > 0.0f) || glm::dot(ray.direction, ray.direction) == 0.0f) return false;
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  RayQuery::Hit found;
  const RayQuery query(_native->broadphase, unit.origin, unit.direction, length, mask,
                       triggers == QueryTriggerInteraction::Collide);
  if (!query.Closest(found)) return false;
  hit = MakeHit(unit, found);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  const float length = std::min(maxDistance, kMaxRayDistance);
  if (!(length > 0.0f) || glm::dot(ray.direction, ray.direction) == 0.0f) return hits;
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::vector<RayQuery::Hit> found;
  RayQuery(_native->broadphase, unit.origin, unit.direction, length, mask, triggers == QueryTriggerInteraction::Collide)
      .All(found);
  std::sort(found.begin(), found.end(),
            [](const RayQuery::Hit& x, const RayQuery::Hit& y) { return x.distance < y.distance; });
  hits.reserve(found.size());
  for (const RayQuery::Hit& f : found) hits.push_back(MakeHit(unit, f));
  return hits;
}

Transform* RaycastHit::GetTransform() const {
  if (Rigidbody* body = rigidbody.Get()) return &body->GetTransform();
  if (Collider* c = collider.Get()) return &c->GetTransform();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Membership.

namespace {
int DepthOf(const Transform& t) {
  int depth = 0;
  for (const Transform* p = t.GetParent(); p; p = p->GetParent()) ++depth;
  return depth;
}
}  // namespace

void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (rb._inWorld) return;
  rb._inWorld = true;
  Transform& t = rb.GetTransform();
  const int depth = DepthOf(t);
  auto at = std::find_if(_bodies.begin(), _bodies.end(),
                         [&](const BodyEntry& other) { return DepthOf(*other.transform) > depth; });
  const auto slot = static_cast<std::size_t>(at - _bodies.begin());
  _bodies.insert(at, BodyEntry{&rb, rb._body.get(), &t, t.PoseStamp(), rb._stepStartVelocity, true});
  RenumberBodies(slot);
  const btTransform pose = ToBt(t.GetPosition(), t.GetRotation());
  rb._body->setWorldTransform(pose);
  rb._body->setInterpolationWorldTransform(pose);
  rb.ApplyMassProperties();
  InsertBody(rb);
  RefreshAttachments(rb.GetEntity());
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  if (!rb._inWorld) return;
  ForEachListener([&rb](PhysicsStepListener& l) { l.OnBodyLeaving(*rb._body); });
  EraseBody(rb);
  const std::size_t slot = rb._worldSlot;
  rb._stepStartVelocity = _bodies[slot].startVelocity;
  _bodies.erase(_bodies.begin() + static_cast<std::ptrdiff_t>(slot));
  RenumberBodies(slot);
  rb._inWorld = false;
  // Its colliders go back to whatever holds them now: an outer body, or none (static).
  std::vector<Collider*> held = rb._colliders;
  for (Collider* c : _colliders)
    if (c->_attached.Get() == &rb) held.push_back(c);
  for (Collider* c : held) {
    if (!c->GetEntity().IsActiveInHierarchy() || !c->IsEnabled()) {
      // Going away in the same sweep; drop it now rather than re-house it for a moment.
      RemoveCollider(*c);
      continue;
    }
    AttachTo(*c, FindOwner(*c));
  }
  rb._colliders.clear();
  RebuildBodyShape(rb);
}

void PhysicsWorld::RefreshBody(Rigidbody& rb) {
  if (!rb._inWorld) return;
  EraseBody(rb);
  rb.ApplyMassProperties();
  InsertBody(rb);
}

void PhysicsWorld::InsertBody(Rigidbody& rb) {
  NoteStructureChange();
  btRigidBody& body = *rb._body;
  int group = 0, mask = 0;
  if (rb._colliders.empty()) {
    group = Group(rb.GetEntity().GetLayer());
    mask = static_cast<int>(_layers.CollisionMask(rb.GetEntity().GetLayer()));
  }
  for (Collider* c : rb._colliders) {
    group |= Group(c->GetEntity().GetLayer());
    mask |= static_cast<int>(_layers.CollisionMask(c->GetEntity().GetLayer()));
  }
  _native->world.addRigidBody(&body, group, mask);
  rb.ApplyFlags();
  UpdateBusy(rb);
}

void PhysicsWorld::EraseBody(Rigidbody& rb) {
  NoteStructureChange();
  _native->world.removeRigidBody(rb._body.get());
}

void PhysicsWorld::ApplyBodyFilter(Rigidbody& rb) {
  if (!rb._inWorld) return;
  EraseBody(rb);
  InsertBody(rb);
}

void PhysicsWorld::AddCollider(Collider& c) {
  if (c._inWorld) return;
  c._inWorld = true;
  if (!c._shape) c._shape = c.CreateShape(c.GetTransform().GetLossyScale());
  AttachTo(c, FindOwner(c));
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (!c._inWorld) return;
  AttachTo(c, nullptr);
  EraseColliderObject(c);
  c._attached.Reset();
  c._inWorld = false;
}

Rigidbody* PhysicsWorld::FindOwner(Collider& c) const {
  for (Transform* t = &c.GetTransform(); t; t = t->GetParent())
    if (Rigidbody* rb = t->GetEntity().GetComponent<Rigidbody>()) return rb->_inWorld ? rb : nullptr;
  return nullptr;
}

void PhysicsWorld::RefreshAttachments(Entity& root) {
  std::vector<Transform*> walk{&root.GetTransform()};
  for (std::size_t i = 0; i < walk.size(); ++i) {
    for (Collider* c : walk[i]->GetEntity().GetComponents<Collider>())
      if (c->_inWorld) AttachTo(*c, FindOwner(*c));
    for (Transform* child : walk[i]->Children()) walk.push_back(child);
  }
}

void PhysicsWorld::RefreshCollider(Collider& c) {
  if (!c._inWorld) return;
  Rigidbody* owner = FindOwner(c);
  // Detach fully, rebuild the shape, and attach again: the compound or the standalone object is rebuilt.
  AttachTo(c, nullptr);
  EraseColliderObject(c);
  c._shape = c.CreateShape(c.GetTransform().GetLossyScale());
  AttachTo(c, owner);
}

void PhysicsWorld::AttachTo(Collider& c, Rigidbody* owner) {
  const bool partOfBody = owner && !c._isTrigger && c.CanJoinBody();
  Rigidbody* was = c._attached.Get();
  const bool wasPartOfBody =
      was && std::find(was->_colliders.begin(), was->_colliders.end(), &c) != was->_colliders.end();
  if (was == owner && wasPartOfBody == partOfBody && (partOfBody || c._object)) return;

  if (wasPartOfBody) {
    std::erase(was->_colliders, &c);
    RebuildBodyShape(*was);
  } else {
    EraseColliderObject(c);
  }
  c._attached = owner;
  if (!c._inWorld) return;
  if (partOfBody) {
    owner->_colliders.push_back(&c);
    RebuildBodyShape(*owner);
  } else {
    InsertColliderObject(c);
  }
}

void PhysicsWorld::InsertColliderObject(Collider& c) {
  if (c._object) return;
  NoteStructureChange();
  c._object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *c._object;
  object.setCollisionShape(c._shape.get());
  object.setUserPointer(&c);
  object.setUserIndex(kTagCollider);
  object.setUserIndex2(c._movedInWorld ? 1 : 0);
  int flags = c.IsMovedByCode() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c._isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (c.HasMaterial()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  object.setCollisionFlags(flags);
  Transform& t = c.GetTransform();
  object.setWorldTransform(ToBt(t.TransformPoint(c._center), t.GetRotation()));
  c._syncedStamp = t.PoseStamp();
  const int layer = c.GetEntity().GetLayer();
  _native->world.addCollisionObject(&object, Group(layer), static_cast<int>(_layers.CollisionMask(layer)));
  // Static things never need to meet each other; only awake bodies test against them.
  object.forceActivationState(c.IsMovedByCode() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  c._worldSlot = _colliders.size();
  _colliders.push_back(&c);
  if (c.IsMovedByCode() || c._movedInWorld) ++_liveColliders;
}

void PhysicsWorld::EraseColliderObject(Collider& c) {
  if (!c._object) return;
  NoteStructureChange();
  _native->world.removeCollisionObject(c._object.get());
  c._object.reset();
  if (c.IsMovedByCode() || c._movedInWorld) --_liveColliders;
  // Swap-remove through the slot: static colliders can be many.
  const std::size_t slot = c._worldSlot;
  if (slot < _colliders.size() && _colliders[slot] == &c) {
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_worldSlot = slot;
    _colliders.pop_back();
  } else {
    std::erase(_colliders, &c);
  }
}

void PhysicsWorld::ApplyFilter(Collider& c) {
  NoteStructureChange();
  if (!c._inWorld) return;
  if (c._object) {
    const int layer = c.GetEntity().GetLayer();
    _native->world.removeCollisionObject(c._object.get());
    _native->world.addCollisionObject(c._object.get(), Group(layer), static_cast<int>(_layers.CollisionMask(layer)));
    c._object->forceActivationState(c.IsMovedByCode() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  } else if (Rigidbody* rb = c._attached.Get()) {
    ApplyBodyFilter(*rb);
  }
}

void PhysicsWorld::RebuildBodyShape(Rigidbody& rb) {
  NoteStructureChange();
  btRigidBody& body = *rb._body;
  const bool inWorld = rb._inWorld && body.isInWorld();
  if (inWorld) EraseBody(rb);
  auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(rb._colliders.size()));
  rb._hasCompoundChildren = false;
  Transform& bodyT = rb.GetTransform();
  const bool single = rb._colliders.size() == 1 && &rb._colliders[0]->GetEntity() == &rb.GetEntity() &&
                      rb._colliders[0]->_center == Vector3(0.0f);
  if (single) {
    body.setCollisionShape(rb._colliders[0]->_shape.get());
  } else {
    const Quaternion inverse = glm::inverse(bodyT.GetRotation());
    const Vector3 origin = bodyT.GetPosition();
    for (Collider* c : rb._colliders) {
      Transform& t = c->GetTransform();
      const Vector3 position = inverse * (t.TransformPoint(c->_center) - origin);
      compound->addChildShape(ToBt(position, inverse * t.GetRotation()), c->_shape.get());
      c->_syncedStamp = t.PoseStamp();
      if (&c->GetEntity() != &rb.GetEntity()) rb._hasCompoundChildren = true;
    }
    body.setCollisionShape(compound.get());
  }
  rb._compound = std::move(compound);
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (AnyMaterial(rb._colliders)) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  body.setCollisionFlags(flags);
  rb.ApplyMassProperties();
  if (inWorld) InsertBody(rb);
}

void PhysicsWorld::AddListener(PhysicsStepListener& listener) {
  if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void PhysicsWorld::RemoveListener(PhysicsStepListener& listener) {
  if (_walkingListeners == 0) {
    std::erase(_listeners, &listener);
    return;
  }
  // Mid-walk: keep the indices still; the walk sweeps the gaps out when it ends.
  for (PhysicsStepListener*& l : _listeners)
    if (l == &listener) {
      l = nullptr;
      _listenersRemoved = true;
    }
}

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint, bool disableCollisionsBetweenBodies) {
  _native->world.addConstraint(&constraint, disableCollisionsBetweenBodies);
}

void PhysicsWorld::RemoveConstraint(btTypedConstraint& constraint) { _native->world.removeConstraint(&constraint); }

}  // namespace pelorin::engine

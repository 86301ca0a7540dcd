#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Contact.h"
#include "framework/ComponentQueries.h"
#include "framework/LookupChecks.h"

namespace pelorin::game {

/// The lookups as free helpers on any component or entity, presence tests, conditional calls, and the
/// switching of entities on and off (now or after a delay in real time).
class GameplaySugar {
 public:
  // Lookups from an entity. Find and Finds ignore the starting point except for the failure's name.
  template <class T>
  static T* Get(const engine::Entity& other, bool canBeNull = true) {
    return LookupChecks::Single<T>([&] { return ComponentQueries::Get<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static std::vector<T*> Gets(const engine::Entity& other, bool canBeNull = true) {
    return Many<T>([&] { return ComponentQueries::Gets<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static T* ChildrenGet(const engine::Entity& other, bool canBeNull = true) {
    return LookupChecks::Single<T>([&] { return ComponentQueries::ChildrenGet<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static std::vector<T*> ChildrenGets(const engine::Entity& other, bool canBeNull = true) {
    return Many<T>([&] { return ComponentQueries::ChildrenGets<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static T* ParentGet(const engine::Entity& other, bool canBeNull = true) {
    return LookupChecks::Single<T>([&] { return ComponentQueries::ParentGet<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static std::vector<T*> ParentGets(const engine::Entity& other, bool canBeNull = true) {
    return Many<T>([&] { return ComponentQueries::ParentGets<T>(other); }, canBeNull, other.GetName());
  }
  template <class T>
  static T* Find(const engine::Entity& other, bool canBeNull = true) {
    return LookupChecks::Single<T>([] { return ComponentQueries::Find<T>(); }, canBeNull, other.GetName());
  }
  template <class T>
  static std::vector<T*> Finds(const engine::Entity& other, bool canBeNull = true) {
    return Many<T>([] { return ComponentQueries::Finds<T>(); }, canBeNull, other.GetName());
  }

  // The same from a component.
  template <class T>
  static T* Get(const engine::Component& c, bool canBeNull = true) {
    return Get<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static std::vector<T*> Gets(const engine::Component& c, bool canBeNull = true) {
    return Gets<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static T* ChildrenGet(const engine::Component& c, bool canBeNull = true) {
    return ChildrenGet<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static std::vector<T*> ChildrenGets(const engine::Component& c, bool canBeNull = true) {
    return ChildrenGets<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static T* ParentGet(const engine::Component& c, bool canBeNull = true) {
    return ParentGet<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static std::vector<T*> ParentGets(const engine::Component& c, bool canBeNull = true) {
    return ParentGets<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static T* Find(const engine::Component& c, bool canBeNull = true) {
    return Find<T>(c.GetEntity(), canBeNull);
  }
  template <class T>
  static std::vector<T*> Finds(const engine::Component& c, bool canBeNull = true) {
    return Finds<T>(c.GetEntity(), canBeNull);
  }

  // Sequence lookups that also apply an action to each result, in order.
  template <class T>
  static std::vector<T*> Gets(const engine::Component& c, const std::function<void(T*)>& action) {
    return Apply(Gets<T>(c), action);
  }
  template <class T>
  static std::vector<T*> ChildrenGets(const engine::Component& c, const std::function<void(T*)>& action) {
    return Apply(ChildrenGets<T>(c), action);
  }
  template <class T>
  static std::vector<T*> ParentGets(const engine::Component& c, const std::function<void(T*)>& action) {
    return Apply(ParentGets<T>(c), action);
  }
  template <class T>
  static std::vector<T*> Finds(const engine::Component& c, const std::function<void(T*)>& action) {
    return Apply(Finds<T>(c), action);
  }

  /// The T on the entity a contact touched (its rigidbody's entity, else its collider's), or none.
  template <class T>
  static T* Get(const engine::Contact& contact) {
    return engine::IsPresent(contact.entity.Get()) ? contact.entity->GetComponent<T>() : nullptr;
  }
  template <class T>
  static bool Is(const engine::Contact& contact) {
    return Get<T>(contact) != nullptr;
  }
  template <class T>
  static void IfCanGet(const engine::Contact& contact, const std::function<void(T*)>& action) {
    if (T* found = Get<T>(contact); found && action) action(found);
  }

  /// Whether the entity carries a T; false for a missing entity.
  template <class T>
  static bool Is(const engine::Entity* e) {
    return engine::IsPresent(e) && e->GetComponent<T>() != nullptr;
  }
  template <class T>
  static bool Is(const engine::Component* c) {
    return engine::IsPresent(c) && Is<T>(&c->GetEntity());
  }

  /// Looks T up on the component's entity (or with ChildrenGet / Find) and hands it to the action when found.
  template <class T>
  static void IfCanGet(const engine::Component& c, const std::function<void(T*)>& action) {
    if (T* found = Get<T>(c); found && action) action(found);
  }
  template <class T>
  static void IfCanChildrenGet(const engine::Component& c, const std::function<void(T*)>& action) {
    if (T* found = ChildrenGet<T>(c); found && action) action(found);
  }
  template <class T>
  static void IfCanFind(const engine::Component& c, const std::function<void(T*)>& action) {
    if (T* found = Find<T>(c); found && action) action(found);
  }

  /// Calls the action when the object is missing / present.
  template <class T>
  static void IfNull(const engine::Ref<T>& object, const std::function<void(T*)>& action) {
    if (!object && action) action(object.Get());
  }
  template <class T>
  static void IfNotNull(const engine::Ref<T>& object, const std::function<void(T*)>& action) {
    if (object && action) action(object.Get());
  }

  /// The object when present; otherwise logs "<class> not found for <g>!" (or "<class> not found!")
  /// at error level and returns none.
  template <class T>
  static T* NotNull(const engine::Ref<T>& object, const engine::Entity* g = nullptr) {
    if (object) return object.Get();
    if (engine::IsPresent(g)) engine::LogError(engine::FullTypeName<T>() + " not found for " + g->GetName() + "!");
    else engine::LogError(engine::FullTypeName<T>() + " not found!");
    return nullptr;
  }
  template <class T>
  static T* Important(const engine::Ref<T>& object, const engine::Entity* g = nullptr) {
    return NotNull(object, g);
  }

  // Activity. A missing entity is passed over when canBeNull is true; otherwise it fails.
  static bool IsObjectValid(const engine::Entity* e, bool canBeNull = true);
  static void On(engine::Entity* e, bool canBeNull = true);
  static void Off(engine::Entity* e, bool canBeNull = true);
  /// Switches after `after` seconds of real time, if the entity is valid now; at that time the immediate
  /// form runs with the same canBeNull.
  static void On(engine::Entity* e, float after, bool canBeNull = true);
  static void Off(engine::Entity* e, float after, bool canBeNull = true);
  static void On(const engine::Ref<engine::Entity>& e, bool canBeNull = true) { On(e.Get(), canBeNull); }
  static void Off(const engine::Ref<engine::Entity>& e, bool canBeNull = true) { Off(e.Get(), canBeNull); }
  static void On(const engine::Ref<engine::Entity>& e, float after, bool canBeNull = true) {
    On(e.Get(), after, canBeNull);
  }
  static void Off(const engine::Ref<engine::Entity>& e, float after, bool canBeNull = true) {
    Off(e.Get(), after, canBeNull);
  }
  /// The same on a component's (or transform's) entity; the component must be there.
  static void On(engine::Component& c, bool canBeNull = true) { On(&c.GetEntity(), canBeNull); }
  static void Off(engine::Component& c, bool canBeNull = true) { Off(&c.GetEntity(), canBeNull); }
  static void On(engine::Component& c, float after, bool canBeNull = true) { On(&c.GetEntity(), after, canBeNull); }
  static void Off(engine::Component& c, float after, bool canBeNull = true) { Off(&c.GetEntity(), after, canBeNull); }

  /// Off and at once on again (disable and enable callbacks run); with a delay, on again after `delay`
  /// seconds of real time.
  static void Reactivate(engine::Entity* e, bool canBeNull = true);
  static void Reactivate(engine::Entity* e, float delay, bool canBeNull = true);
  /// Inverts the entity's own active flag.
  static void SwitchActivity(engine::Entity* e, bool canBeNull = true);
  /// Detaches from the parent keeping the world position, and switches on.
  static void DeattachOn(engine::Entity& e);
  static void DeattachOn(engine::Transform& t) { DeattachOn(t.GetEntity()); }
  static void OnAll(const std::vector<engine::Transform*>& transforms);
  static void OffAll(const std::vector<engine::Transform*>& transforms);

  /// Calls the action after `delay` seconds of real time (nothing when there is no action).
  static void AfterCall(float delay, std::function<void()> action);

  /// The index of the highest set bit of a layer mask; -1 for an empty mask or one with bit 31 set.
  static int ToLayer(std::int32_t layerMask);
  /// Sets the layer of the entity and of all its descendants, depth first. Nothing for a missing entity.
  static void SetLayerRecursively(engine::Entity* e, int layer);

 private:
  template <class T, class Q>
  static std::vector<T*> Many(Q&& query, bool canBeNull, const std::string& name) {
    auto result = LookupChecks::Many<T>([&] { return std::optional<std::vector<T*>>(query()); }, canBeNull, name);
    return result ? std::move(*result) : std::vector<T*>{};
  }
  template <class T>
  static std::vector<T*> Apply(std::vector<T*> found, const std::function<void(T*)>& action) {
    if (action)
      for (T* t : found) action(t);
    return found;
  }
};

}  // namespace pelorin::game

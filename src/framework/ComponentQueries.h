#pragma once
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace pelorin::game {

/// The eight component queries the framework's lookups are made of. Relative queries start at an
/// entity; the scene-wide ones search the loaded scenes of the running engine. "Active" means active in
/// the hierarchy; a disabled behaviour on an active entity is still found.
class ComponentQueries {
 public:
  template <class T>
  static T* Get(const engine::Entity& e) {
    return e.GetComponent<T>();
  }
  template <class T>
  static std::vector<T*> Gets(const engine::Entity& e) {
    return e.GetComponents<T>();
  }

  /// The entity itself, then its descendants depth first; active entities only.
  template <class T>
  static T* ChildrenGet(const engine::Entity& e) {
    if (!e.IsActiveInHierarchy()) return nullptr;
    if (T* found = e.GetComponent<T>()) return found;
    for (const engine::Transform* child : e.GetTransform().Children())
      if (T* found = ChildrenGet<T>(child->GetEntity())) return found;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> ChildrenGets(const engine::Entity& e) {
    std::vector<T*> found;
    AppendChildren(e, found);
    return found;
  }

  /// The entity itself, then its ancestors nearest first; active entities only.
  template <class T>
  static T* ParentGet(const engine::Entity& e) {
    for (const engine::Transform* t = &e.GetTransform(); t; t = t->GetParent()) {
      const engine::Entity& at = t->GetEntity();
      if (!at.IsActiveInHierarchy()) continue;
      if (T* found = at.GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> ParentGets(const engine::Entity& e) {
    std::vector<T*> found;
    for (const engine::Transform* t = &e.GetTransform(); t; t = t->GetParent())
      if (t->GetEntity().IsActiveInHierarchy()) t->GetEntity().AppendComponents(found);
    return found;
  }

  /// What a facade keeps for `Key` in the running engine: the kept object while it lives, else the result
  /// of `find`, kept in its place. The engine owns the slot, so a second engine never sees the first's.
  template <class T, class Key = T, class F>
  static T* Kept(F&& find) {
    static const std::size_t slot = engine::Engine::NewLookupSlot();
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    if (const engine::Ref<engine::Object>& kept = engine->LookupCache(slot)) return static_cast<T*>(kept.Get());
    // `find` may keep lookups of its own, which may grow the slots: take the slot again afterwards.
    T* found = find();
    engine->LookupCache(slot) = engine::Ref<engine::Object>(static_cast<engine::Object*>(found));
    return found;
  }

  template <class T>
  static T* Find() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Find<T>() : nullptr;
  }
  template <class T>
  static std::vector<T*> Finds() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->Finds<T>() : std::vector<T*>{};
  }

 private:
  template <class T>
  static void AppendChildren(const engine::Entity& e, std::vector<T*>& out) {
    if (!e.IsActiveInHierarchy()) return;
    e.AppendComponents(out);
    for (const engine::Transform* child : e.GetTransform().Children()) AppendChildren(child->GetEntity(), out);
  }
};

}  // namespace pelorin::game

#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

class Scene;
class Engine;

/// A thing in a scene: a name, a layer (0..31), a tag, an active flag, a transform and components in
/// the order they were added. Owned by its scene; hold it through Ref<Entity>.
class Entity final : public Object {
 public:
  static constexpr int kLayerCount = 32;

  const std::string& GetName() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  int GetLayer() const { return _layer; }
  /// Layers outside 0..31 are refused (logged). Components hear OnLayerChanged at once.
  void SetLayer(int layer);
  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }

  /// The entity's own switch.
  bool IsActiveSelf() const { return _activeSelf; }
  /// Active itself and every ancestor active (and not still being built).
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  /// Switching runs OnCreate/OnEnable or OnDisable over the subtree whose activity changes.
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  Scene& GetScene() const { return *_scene; }
  Engine& GetEngine() const;

  /// Adds a component. On an entity active in the hierarchy its OnCreate and OnEnable run before this
  /// returns; otherwise when the entity is first activated.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    Attach(std::move(owned));
    return component;
  }

  /// The first component of class T (or a subclass), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (c && !c->_destroying)
        if (auto* found = dynamic_cast<T*>(c.get())) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : _components)
      if (c && !c->_destroying)
        if (auto* f = dynamic_cast<T*>(c.get())) out.push_back(f);
  }
  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }

  /// All components, the transform first. Entries may be null while a removal is pending.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Still being put together by a loader: no callbacks run and scene queries do not see it.
  bool IsHeld() const { return _held; }
  /// Destruction has been carried out or is under way.
  bool IsDestroying() const { return _destroying; }

 private:
  friend class Scene;
  friend class Engine;
  friend class Transform;
  Entity(Scene& scene, std::string name, bool held);
  void Attach(std::unique_ptr<Component> component);

  std::string _name;
  int _layer = 0;
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _held = false;
  bool _destroying = false;
  Scene* _scene;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::size_t _sceneSlot = 0;
};

}  // namespace pelorin::engine

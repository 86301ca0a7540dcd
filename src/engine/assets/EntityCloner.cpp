/*
 * Clones an entity tree in two passes that share a map from originals to copies. CopyTree first
 * makes the entities and components, filling the map and a list of component pairs; Clone then
 * copies the reflected fields of each pair. Neither the map nor the list is cleared, so a second
 * Clone on the same cloner would go over the earlier pairs again.
 */
#include "engine/assets/EntityCloner.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

Entity& EntityCloner::Clone(const Entity& original, Scene& scene, Transform* parent) {
  Entity& root = CopyTree(original, scene, parent);
  for (const Pair& pair : _pairs) {
    // The cast is only because self takes a mutable component; CopyFields takes its source as
    // const.
    Component& from = const_cast<Component&>(*pair.from);
    CopyFields(*pair.type->info, pair.type->self(from), pair.type->self(*pair.to), _map);
  }
  return root;
}

Entity& EntityCloner::CopyTree(const Entity& original, Scene& scene, Transform* parent) {
  Entity& copy = scene.CreateEntity(original.GetName(), parent, /*held*/ true);
  _entities.push_back(&copy);
  // The layer first: components hear layer changes, and there are none yet.
  copy.SetLayer(original.GetLayer());
  copy.SetTag(original.GetTag());
  if (!original.IsActiveSelf()) copy.SetActive(false);
  const Transform& from = original.GetTransform();
  Transform& to = copy.GetTransform();
  to.SetLocalPose(from.GetLocalPosition(), from.GetLocalRotation());
  to.SetLocalScale(from.GetLocalScale());
  _map.emplace(&original, &copy);
  _map.emplace(&from, &to);

  const auto& components = original.Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    const Component* c = components[i].get();
    // The copy already has its own transform, whose pose was set above, so adding one here would
    // be a duplicate.
    if (!c || c == &from || !c->IsAlive()) continue;
    const ComponentType* type = ComponentRegistry::Instance().Of(*c);
    if (!type) {
      LogError("Can't clone " + FullTypeName(typeid(*c)) + " of " + original.GetName() +
               ": its class isn't registered");
      continue;
    }
    Component& made = type->add(copy);
    if (const auto* b = dynamic_cast<const Behaviour*>(c); b && !b->IsEnabled())
      static_cast<Behaviour&>(made).SetEnabled(false);
    _map.emplace(c, &made);
    // Fields must wait: one may refer to a component further down the tree that has no copy yet.
    _pairs.push_back({c, &made, type});
  }
  // Children as they are now; the original doesn't change while we copy.
  for (const Transform* child : from.Children())
    if (!child->GetEntity().IsDestroying()) CopyTree(child->GetEntity(), scene, &to);
  return copy;
}

}  // namespace pelorin::engine

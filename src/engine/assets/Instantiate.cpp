/*
 * Turns a template name or a live entity into a running copy. All six overloads end in
 * CloneAndRelease, which clones, sets the pose if one is given, validates if asked and then
 * releases. The template overloads first look the prototype up in the engine's TemplateLibrary and
 * ask for validation; the entity overloads clone directly and skip it. Each call needs a current
 * engine.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/EntityCloner.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

namespace {

Engine& Running() {
  Engine* engine = Engine::Current();
  PELORIN_ASSERT(engine, "Instantiate needs a running engine");
  return *engine;
}

// Clones into the parent's scene, or the active one; the pose, when given, is the root's world pose.
Entity& CloneAndRelease(Engine& engine, const Entity& original, Transform* parent, bool validate,
                        const Vector3* position, const Quaternion* rotation) {
  // The parent decides the scene, even when another scene is the active one.
  Scene& scene = parent ? parent->GetEntity().GetScene() : engine.ActiveScene();
  EntityCloner cloner;
  Entity& root = cloner.Clone(original, scene, parent);
  // Position and rotation come as a pair: rotation is dereferenced whenever position is set. The
  // pose is set before OnValidate and the release, so callbacks already find the clone in its
  // place.
  if (position) root.GetTransform().SetPositionAndRotation(*position, *rotation);
  if (validate) {
    // OnValidate may destroy components or change the lists walked here, so handles are gathered
    // first and each is tested again just before its call.
    std::vector<Ref<Component>> components;
    for (Entity* e : cloner.Entities())
      for (const auto& c : e->Components())
        if (c) components.emplace_back(c.get());
    for (const Ref<Component>& c : components)
      if (c) engine.Dispatch(*c, "OnValidate", [&c] { c->OnValidate(); });
  }
  if (root.IsAlive()) engine.Release(root);
  return root;
}

const Entity& PrototypeOf(Engine& engine, const std::string& name) {
  Entity* prototype = TemplateLibrary::Of(engine).Prototype(name);
  if (!prototype) throw Failure("Template '" + name + "' not found");
  return *prototype;
}

}  // namespace

Entity& Instantiate(const std::string& templateName, Transform* parent) {
  Engine& engine = Running();
  // The lookup is evaluated as an argument, so an unknown name throws before anything is cloned.
  return CloneAndRelease(engine, PrototypeOf(engine, templateName), parent, true, nullptr, nullptr);
}

Entity& Instantiate(const TemplateRef& templateRef, Transform* parent) { return Instantiate(templateRef.name, parent); }

Entity& Instantiate(const Entity& original, Transform* parent) {
  return CloneAndRelease(Running(), original, parent, false, nullptr, nullptr);
}

Entity& Instantiate(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                    Transform* parent) {
  Engine& engine = Running();
  return CloneAndRelease(engine, PrototypeOf(engine, templateName), parent, true, &position, &rotation);
}

Entity& Instantiate(const TemplateRef& templateRef, const Vector3& position, const Quaternion& rotation,
                    Transform* parent) {
  return Instantiate(templateRef.name, position, rotation, parent);
}

Entity& Instantiate(const Entity& original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  return CloneAndRelease(Running(), original, parent, false, &position, &rotation);
}

}  // namespace pelorin::engine

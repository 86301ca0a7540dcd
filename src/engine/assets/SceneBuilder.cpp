/*
 * Builds entities from the JSON of a scene in stages, collecting problems with their JSON pointers
 * instead of stopping at the first. The Build methods create held entities and their components,
 * fill the id index, and queue fields and overrides. ApplyFields reads the queued values once the
 * index is complete, and Validate then runs OnValidate. LoadSceneFile drives the stages in that
 * order, destroys what was built if one fails, and otherwise releases the roots on request. The
 * queues point into the document's JSON, so it must stay alive and unchanged until ApplyFields is
 * done.
 */
#include "engine/assets/SceneBuilder.h"

#include <fmt/format.h>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/EntityCloner.h"
#include "engine/assets/JsonLocator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

namespace {

// Extends a JSON pointer in place by one step for as long as it lives.
class PointerStep {
 public:
  // The old length is stored before the append, and the destructor cuts back to it. Steps must
  // therefore end in the reverse order of their start, which block scope ensures: "/entities"
  // grows to "/entities/0/children/1" and shrinks back level by level.
  PointerStep(std::string& pointer, std::string_view key) : _pointer(pointer), _size(pointer.size()) {
    AppendPointerChild(pointer, key);
  }
  PointerStep(std::string& pointer, std::size_t index) : _pointer(pointer), _size(pointer.size()) {
    pointer += '/';
    pointer += std::to_string(index);
  }
  ~PointerStep() { _pointer.resize(_size); }
  PointerStep(const PointerStep&) = delete;
  PointerStep& operator=(const PointerStep&) = delete;

 private:
  std::string& _pointer;
  std::size_t _size;
};

std::string KeyList(std::initializer_list<const char*> keys) {
  std::string out;
  // A separator goes before each key but the first: {"type", "fields"} gives "type, fields".
  for (const char* k : keys) out += (out.empty() ? "" : ", ") + std::string(k);
  return out;
}

}  // namespace

SceneBuilder::SceneBuilder(ContentDocument& doc, Scene& scene, Engine& engine, std::vector<AssetUse>* assetUses)
    : _doc(doc), _scene(scene), _engine(engine), _assetUses(assetUses) {}

// Reports every unknown key, not just the first. Only the pose reader acts on the result;
// elsewhere the recorded problem is enough, since LoadSceneFile fails on it later.
bool SceneBuilder::CheckKeys(const Json& node, const std::string& pointer, std::initializer_list<const char*> keys) {
  bool ok = true;
  for (const auto& [key, value] : node.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) {
      _doc.Report(PointerChild(pointer, key), "unknown key '" + key + "' (expected " + KeyList(keys) + ")");
      ok = false;
    }
  }
  return ok;
}

// Sets the starting place for error messages; from here on the recursion extends and restores
// _pointer itself instead of building a new string for each node.
void SceneBuilder::BuildList(const Json& list, const std::string& pointer, Transform* parent) {
  _pointer = pointer;
  BuildListHere(list, parent);
}

Entity* SceneBuilder::BuildNode(const Json& node, const std::string& pointer, Transform* parent) {
  _pointer = pointer;
  return BuildNodeHere(node, parent);
}

void SceneBuilder::BuildListHere(const Json& list, Transform* parent) {
  if (!list.is_array()) {
    _doc.Report(_pointer, "expected an array of entities, got " + ContentDocument::Show(list));
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    // A bad entity doesn't end the list. Its siblings are still built, so their problems show up
    // in the same run.
    const PointerStep step(_pointer, i);
    BuildNodeHere(list[i], parent);
  }
}

Entity* SceneBuilder::BuildNodeHere(const Json& node, Transform* parent) {
  if (!node.is_object()) {
    _doc.Report(_pointer, "expected an entity object, got " + ContentDocument::Show(node));
    return nullptr;
  }
  Entity* entity =
      node.contains("template") ? BuildInstance(node, _pointer, parent) : BuildEntity(node, _pointer, parent);
  // Only entities without a parent are roots. They are recorded after their subtree is built, so a
  // root cut short by an exception is known to _built alone.
  if (entity && !parent) {
    _index.roots.push_back(entity);
    _builtRoots.emplace_back(entity);
  }
  return entity;
}

void SceneBuilder::ReadId(const Json& node, const std::string& pointer, Entity& entity) {
  const auto id = node.find("id");
  if (id == node.end()) return;
  if (!id->is_number_integer() && !id->is_number_unsigned()) {
    _doc.Report(PointerChild(pointer, "id"), "expected an integer id, got " + ContentDocument::Show(*id));
    return;
  }
  // emplace keeps the first owner of an id: if 7 is used twice, it still leads to the earlier
  // entity, and the later use is reported.
  if (!_index.ids.emplace(id->get<std::int64_t>(), &entity).second)
    _doc.Report(PointerChild(pointer, "id"), "id " + id->dump() + " is used twice in this file");
}

// Shared by plain entities, template instances and overrides, so an absent key leaves what the
// entity already has. A wrong name, layer, tag or active value is reported and changes nothing
// either.
void SceneBuilder::ReadEntityProperties(const Json& node, const std::string& pointer, Entity& entity) {
  // The index and the asset uses are null because only vectors and quaternions are read through
  // this context.
  ReadContext ctx{_doc, nullptr, nullptr};
  if (const auto name = node.find("name"); name != node.end()) {
    if (name->is_string()) entity.SetName(name->get<std::string>());
    else _doc.Report(PointerChild(pointer, "name"), "expected a string, got " + ContentDocument::Show(*name));
  }
  if (const auto layer = node.find("layer"); layer != node.end()) {
    // The range is checked in 64 bits before the value is narrowed; otherwise 4294967296 could
    // pass as layer 0.
    if (layer->is_number_integer() && layer->get<std::int64_t>() >= 0 &&
        layer->get<std::int64_t>() < Entity::kLayerCount)
      entity.SetLayer(layer->get<int>());
    else
      _doc.Report(PointerChild(pointer, "layer"),
                  "expected a layer from 0 to 31, got " + ContentDocument::Show(*layer));
  }
  if (const auto tag = node.find("tag"); tag != node.end()) {
    if (tag->is_string()) entity.SetTag(tag->get<std::string>());
    else _doc.Report(PointerChild(pointer, "tag"), "expected a string, got " + ContentDocument::Show(*tag));
  }
  if (const auto active = node.find("active"); active != node.end()) {
    if (active->is_boolean()) entity.SetActive(active->get<bool>());
    else _doc.Report(PointerChild(pointer, "active"), "expected true or false, got " + ContentDocument::Show(*active));
  }
  if (const auto pose = node.find("pose"); pose != node.end()) {
    const std::string at = PointerChild(pointer, "pose");
    if (!pose->is_object()) {
      _doc.Report(at,
                  "expected {\"position\": .., \"rotation\": .., \"scale\": ..}, got " + ContentDocument::Show(*pose));
      return;
    }
    // An unknown key drops the whole pose, even when its other parts are right.
    if (!CheckKeys(*pose, at, {"position", "rotation", "scale"})) return;
    Transform& t = entity.GetTransform();
    // Starting from the current pose makes partial ones work: an instance that gives just a
    // position keeps the rotation and scale cloned from its template.
    Vector3 position = t.GetLocalPosition();
    Quaternion rotation = t.GetLocalRotation();
    Vector3 scale = t.GetLocalScale();
    if (const auto p = pose->find("position"); p != pose->end())
      ReadValue(*p, FieldTypeOf<Vector3>(), &position, PointerChild(at, "position"), ctx);
    if (const auto r = pose->find("rotation"); r != pose->end())
      ReadValue(*r, FieldTypeOf<Quaternion>(), &rotation, PointerChild(at, "rotation"), ctx);
    if (const auto s = pose->find("scale"); s != pose->end())
      ReadValue(*s, FieldTypeOf<Vector3>(), &scale, PointerChild(at, "scale"), ctx);
    t.SetLocalPose(position, rotation);
    t.SetLocalScale(scale);
  }
}

Entity* SceneBuilder::BuildEntity(const Json& node, const std::string& pointer, Transform* parent) {
  CheckKeys(node, pointer, {"id", "name", "layer", "tag", "active", "pose", "components", "children"});
  // Created held, so the entity doesn't come to life before its components have their fields. It
  // enters _built at once, so DestroyAll finds it even if a later step throws.
  Entity& entity = _scene.CreateEntity("Entity", parent, /*held*/ true);
  _built.emplace_back(&entity);
  ReadEntityProperties(node, pointer, entity);
  ReadId(node, pointer, entity);

  if (const auto components = node.find("components"); components != node.end()) {
    const std::string list = PointerChild(pointer, "components");
    if (!components->is_array()) {
      _doc.Report(list, "expected an array of components, got " + ContentDocument::Show(*components));
    } else {
      for (std::size_t i = 0; i < components->size(); ++i) {
        const Json& c = (*components)[i];
        const std::string at = PointerChild(list, i);
        if (!c.is_object()) {
          _doc.Report(at, "expected a component {\"type\": .., \"fields\": {..}}, got " + ContentDocument::Show(c));
          continue;
        }
        CheckKeys(c, at, {"type", "enabled", "fields"});
        const auto type = c.find("type");
        if (type == c.end() || !type->is_string()) {
          _doc.Report(type == c.end() ? at : PointerChild(at, "type"), "expected \"type\": a component class name");
          continue;
        }
        const std::string name = type->get<std::string>();
        const ComponentType* registered = ComponentRegistry::Instance().Find(name);
        if (!registered) {
          _doc.Report(PointerChild(at, "type"), name == "Pelorin.Transform"
                                                    ? "the transform is written as the entity's \"pose\""
                                                    : "unknown component class '" + name + "'");
          continue;
        }
        // The component is added now, but its fields wait for ApplyFields: one of them may refer
        // to an entity further down the file whose id isn't in the index yet.
        Component& component = registered->add(entity);
        // On a component that isn't a Behaviour, true is accepted without effect, while false is
        // reported because it can't be carried out.
        if (const auto enabled = c.find("enabled"); enabled != c.end()) {
          auto* behaviour = dynamic_cast<Behaviour*>(&component);
          if (!enabled->is_boolean()) _doc.Report(PointerChild(at, "enabled"), "expected true or false");
          else if (behaviour) behaviour->SetEnabled(enabled->get<bool>());
          else if (!enabled->get<bool>()) _doc.Report(PointerChild(at, "enabled"), name + " has no enabled switch");
        }
        if (const auto fields = c.find("fields"); fields != c.end())
          _fields.push_back({&component, registered, &*fields, PointerChild(at, "fields")});
      }
    }
  }
  if (const auto children = node.find("children"); children != node.end()) {
    // `pointer` is _pointer itself: it reads this entity's place again once the children are built.
    const PointerStep step(_pointer, "children");
    BuildListHere(*children, &entity.GetTransform());
  }
  return &entity;
}

// Returns null, with nothing added to the scene, when the template's name isn't a string or the
// template is missing or can't be loaded.
Entity* SceneBuilder::BuildInstance(const Json& node, const std::string& pointer, Transform* parent) {
  CheckKeys(node, pointer, {"template", "id", "name", "layer", "tag", "active", "pose", "overrides"});
  // BuildNodeHere has checked that the key exists; on a const value, operator[] with an absent key
  // is undefined behaviour.
  const Json& templateName = node["template"];
  const std::string at = PointerChild(pointer, "template");
  if (!templateName.is_string()) {
    _doc.Report(at, "expected a template name, got " + ContentDocument::Show(templateName));
    return nullptr;
  }
  const std::string name = templateName.get<std::string>();
  Entity* prototype = nullptr;
  try {
    prototype = TemplateLibrary::Of(_engine).Prototype(name);
  } catch (const ContentFailure& failure) {
    _doc.Report(at, "template '" + name + "' can't be loaded");
    // The template's own problems follow the line about this instance, so the failure tells both
    // where the template is used and what is wrong in it.
    for (const ContentProblem& p : failure.Problems()) _doc.Problems().push_back(p);
    return nullptr;
  }
  if (!prototype) {
    _doc.Report(at, "no template '" + name + "' in templates/");
    return nullptr;
  }
  EntityCloner cloner;
  Entity& root = cloner.Clone(*prototype, _scene, parent);
  // Every cloned entity is recorded, not just the root, because Validate goes through _built
  // without descending into children.
  for (Entity* e : cloner.Entities()) _built.emplace_back(e);
  // The instance's own keys are applied now and its overrides in ApplyFields, so where both set
  // the root's name, the override wins.
  ReadEntityProperties(node, pointer, root);
  ReadId(node, pointer, root);
  if (const auto overrides = node.find("overrides"); overrides != node.end())
    _overrides.push_back({&root, &*overrides, PointerChild(pointer, "overrides"), name});
  return &root;
}

// Must run after the last Build call, when the index holds every id. Component fields come first,
// then overrides in file order, so when two overrides set the same name or layer the later one
// stays.
void SceneBuilder::ApplyFields() {
  ReadContext ctx{_doc, &_index, _assetUses};
  for (const PendingFields& f : _fields)
    ReadFields(*f.fields, *f.type->info, f.type->self(*f.component), f.pointer, ctx);
  for (const PendingOverrides& o : _overrides) {
    if (!o.overrides->is_array()) {
      _doc.Report(o.pointer, "expected an array of overrides, got " + ContentDocument::Show(*o.overrides));
      continue;
    }
    for (std::size_t i = 0; i < o.overrides->size(); ++i)
      ApplyOverride((*o.overrides)[i], PointerChild(o.pointer, i), *o.root, o.templateName);
  }
}

// A bad path ends the whole entry, since there is no target for the rest. A bad component entry is
// skipped alone, and the ones after it are still applied.
void SceneBuilder::ApplyOverride(const Json& entry, const std::string& pointer, Entity& root,
                                 const std::string& templateName) {
  if (!entry.is_object()) {
    _doc.Report(pointer,
                "expected an override {\"path\": .., \"components\": [..]}, got " + ContentDocument::Show(entry));
    return;
  }
  CheckKeys(entry, pointer, {"path", "name", "layer", "tag", "active", "pose", "components"});
  std::string path;
  if (const auto p = entry.find("path"); p != entry.end()) {
    if (!p->is_string()) {
      _doc.Report(PointerChild(pointer, "path"), "expected a path inside the template (\"\" for its root)");
      return;
    }
    path = p->get<std::string>();
  }
  Entity* target = &root;
  // A missing path and an empty one both mean the root of the instance.
  if (!path.empty()) {
    Transform* found = root.GetTransform().FindChild(path);
    if (!found) {
      _doc.Report(PointerChild(pointer, "path"), "template '" + templateName + "' has no entity at '" + path + "'");
      return;
    }
    target = &found->GetEntity();
  }
  ReadEntityProperties(entry, pointer, *target);
  const auto components = entry.find("components");
  if (components == entry.end()) return;
  const std::string list = PointerChild(pointer, "components");
  if (!components->is_array()) {
    _doc.Report(list, "expected an array of component overrides");
    return;
  }
  ReadContext ctx{_doc, &_index, _assetUses};
  for (std::size_t i = 0; i < components->size(); ++i) {
    const Json& c = (*components)[i];
    const std::string at = PointerChild(list, i);
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      _doc.Report(at, "expected {\"type\": .., \"fields\": {..}}");
      continue;
    }
    CheckKeys(c, at, {"type", "enabled", "fields"});
    const std::string name = c["type"].get<std::string>();
    const ComponentType* registered = ComponentRegistry::Instance().Find(name);
    if (!registered) {
      _doc.Report(PointerChild(at, "type"), "unknown component class '" + name + "'");
      continue;
    }
    Component* component = nullptr;
    // Matches the exact class, so a component of a derived class doesn't count. If the entity has
    // two of the same class, only the first can be overridden.
    for (const auto& each : target->Components())
      if (each && std::type_index(typeid(*each)) == registered->type) {
        component = each.get();
        break;
      }
    if (!component) {
      _doc.Report(PointerChild(at, "type"),
                  fmt::format("'{}' of template '{}' has no {}", target->GetName(), templateName, name));
      continue;
    }
    // Stricter than BuildEntity: on a component that isn't a Behaviour, even true is reported.
    if (const auto enabled = c.find("enabled"); enabled != c.end()) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && enabled->is_boolean())
        behaviour->SetEnabled(enabled->get<bool>());
      else _doc.Report(PointerChild(at, "enabled"), "expected true or false on a behaviour");
    }
    if (const auto fields = c.find("fields"); fields != c.end())
      ReadFields(*fields, *registered->info, registered->self(*component), PointerChild(at, "fields"), ctx);
  }
}

void SceneBuilder::Validate() {
  // All handles are gathered before the first call, because a callback may destroy entities or
  // change component lists. A component that an OnValidate adds isn't in this list and gets no
  // call here.
  std::vector<Ref<Component>> components;
  for (const Ref<Entity>& e : _built)
    if (e)
      for (const auto& c : e->Components())
        if (c) components.emplace_back(c.get());
  for (const Ref<Component>& c : components)
    if (c) _engine.Dispatch(*c, "OnValidate", [&c] { c->OnValidate(); });
}

void SceneBuilder::DestroyAll() {
  // Destroying one entity can take others along, so each handle is tested right before use; the
  // second loop relies on this to pass over what went with the roots.
  for (const Ref<Entity>& root : _builtRoots)
    if (root) _engine.DestroyNow(*root);
  // Subtrees built under a parent that isn't ours (a clone under a caller's entity) go one by one.
  for (const Ref<Entity>& e : _built)
    if (e) _engine.DestroyNow(*e);
  // The index and both queues hold raw pointers to objects that are now gone, so they are emptied
  // too.
  _index = {};
  _fields.clear();
  _overrides.clear();
}

std::vector<Entity*> SceneBuilder::LoadSceneFile(Scene& scene, const std::filesystem::path& file, bool release,
                                                 std::vector<AssetUse>* assetUses) {
  // The document and the builder report into this one vector, so whether it is empty decides if
  // the load succeeded.
  std::vector<ContentProblem> problems;
  ContentDocument doc(file, problems);
  if (!doc.Parse()) throw ContentFailure(std::move(problems));
  const Json& root = doc.Root();
  if (!root.is_object() || !root.contains("entities")) {
    doc.Report("", "expected a scene {\"entities\": [..]}");
    throw ContentFailure(std::move(problems));
  }
  // An unknown key is recorded without stopping, so the failure thrown later also lists the
  // problems found in the entities.
  for (const auto& [key, value] : root.items())
    if (key != "entities") doc.Report("/" + key, "unknown key '" + key + "' (expected entities)");

  Engine& engine = scene.GetEngine();
  SceneBuilder builder(doc, scene, engine, assetUses);
  try {
    builder.BuildList(root["entities"], "/entities", nullptr);
    builder.ApplyFields();
    // Checked before Validate, so OnValidate doesn't run on components whose fields were read with
    // errors.
    if (!problems.empty()) throw ContentFailure(std::move(problems));
    builder.Validate();
  } catch (...) {
    // Reached by any exception from the stages above, not just a ContentFailure. The entities are
    // still held here and are destroyed before the exception goes on to the caller.
    builder.DestroyAll();
    throw;
  }
  std::vector<Entity*> roots = builder.Roots();
  // Without release, the roots are returned still held, and releasing them is left to the caller.
  if (release) {
    // Callbacks of one root may destroy another; release only what is still there.
    std::vector<Ref<Entity>> handles(roots.begin(), roots.end());
    for (const Ref<Entity>& r : handles)
      if (r) engine.Release(*r);
  }
  return roots;
}

}  // namespace pelorin::engine

/*
 * Turns entity trees into JSON nodes and puts JSON text on disk. The constructor numbers the trees
 * before Write runs, because a field may refer to an entity that comes later in the output. Write
 * then recurses through the children, using the same ids for the nodes and for the references in
 * their fields.
 */
#include "engine/assets/EntityWriter.h"

#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Failure.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

EntityWriter::EntityWriter(const std::vector<const Entity*>& roots) {
  for (const Entity* root : roots) Number(*root);
}

void EntityWriter::Number(const Entity& entity) {
  // Ids start at 1 and go depth first: a root is 1, its first child 2, that child's own child 3,
  // the root's second child 4.
  _ids.emplace(&entity, static_cast<std::int64_t>(_ids.size() + 1));
  for (const Transform* child : entity.GetTransform().Children()) Number(child->GetEntity());
}

Json EntityWriter::Write(const Entity& entity) const {
  const Transform& t = entity.GetTransform();
  // at throws for an entity that was not below the constructor's roots when they were numbered.
  Json node{{"id", _ids.at(&entity)},
            {"name", entity.GetName()},
            {"layer", entity.GetLayer()},
            {"tag", entity.GetTag()},
            {"active", entity.IsActiveSelf()}};
  node["pose"] = {{"position", WriteValue(FieldTypeOf<Vector3>(), &t.GetLocalPosition(), _ids)},
                  {"rotation", WriteValue(FieldTypeOf<Quaternion>(), &t.GetLocalRotation(), _ids)},
                  {"scale", WriteValue(FieldTypeOf<Vector3>(), &t.GetLocalScale(), _ids)}};
  Json components = Json::array();
  for (const auto& c : entity.Components()) {
    // The transform is left out of the components because the pose above already holds its values.
    if (!c || c.get() == &t) continue;
    const ComponentType* type = ComponentRegistry::Instance().Of(*c);
    if (!type) continue;
    Json entry{{"type", type->name}};
    if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsEnabled()) entry["enabled"] = false;
    entry["fields"] = WriteFields(*type->info, type->self(*c), _ids);
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : t.Children()) children.push_back(Write(child->GetEntity()));
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

void EntityWriter::WriteFile(const Json& document, const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << document.dump(2) << '\n';
  // A folder that could not be made also ends here, since the stream then fails to open.
  if (!out) throw Failure("Can't write " + file.string());
}

}  // namespace pelorin::engine

#pragma once
// Builds entity trees from scene and template files. Internal to the content pipeline.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace pelorin::engine {

/// Builds in two passes: first every entity and component (so that any reference can be resolved),
/// then every field and override. Everything is built held; nothing runs until the caller releases it.
class SceneBuilder {
 public:
  SceneBuilder(ContentDocument& doc, Scene& scene, Engine& engine, std::vector<AssetUse>* assetUses = nullptr);

  /// Builds a whole scene file (see SceneFile::LoadFile); data assets named by fields go to assetUses.
  static std::vector<Entity*> LoadSceneFile(Scene& scene, const std::filesystem::path& file, bool release,
                                            std::vector<AssetUse>* assetUses);

  /// First pass over an array of entity nodes.
  void BuildList(const Json& list, const std::string& pointer, Transform* parent);
  /// First pass over one node: an entity or a template instance; nullptr when it couldn't be built.
  Entity* BuildNode(const Json& node, const std::string& pointer, Transform* parent);
  /// Second pass: fields, then template overrides.
  void ApplyFields();
  /// OnValidate on every component built.
  void Validate();
  /// Destroys everything built (after a problem).
  void DestroyAll();

  /// The top-level entities built, in file order.
  const std::vector<Entity*>& Roots() const { return _index.roots; }

 private:
  struct PendingFields {
    Component* component;
    const ComponentType* type;
    const Json* fields;
    std::string pointer;
  };
  struct PendingOverrides {
    Entity* root;
    const Json* overrides;
    std::string pointer;
    std::string templateName;
  };

  // The recursive pass reads where it is from _pointer, which each level extends in place and gives back.
  void BuildListHere(const Json& list, Transform* parent);
  Entity* BuildNodeHere(const Json& node, Transform* parent);
  Entity* BuildEntity(const Json& node, const std::string& pointer, Transform* parent);
  Entity* BuildInstance(const Json& node, const std::string& pointer, Transform* parent);
  void ReadEntityProperties(const Json& node, const std::string& pointer, Entity& entity);
  void ReadId(const Json& node, const std::string& pointer, Entity& entity);
  void ApplyOverride(const Json& entry, const std::string& pointer, Entity& root, const std::string& templateName);
  bool CheckKeys(const Json& node, const std::string& pointer, std::initializer_list<const char*> keys);

  ContentDocument& _doc;
  Scene& _scene;
  Engine& _engine;
  std::vector<AssetUse>* _assetUses;
  EntityIndex _index;
  std::vector<Ref<Entity>> _built;
  std::vector<Ref<Entity>> _builtRoots;
  std::vector<PendingFields> _fields;
  std::vector<PendingOverrides> _overrides;
  /// The JSON pointer of the node being built. Copying it at every level would cost the square of a
  /// deep file's depth.
  std::string _pointer;
};

}  // namespace pelorin::engine

#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace pelorin::engine {

/// The templates of one engine: resources/templates/<Name>.json, each {"entity": <entity>} in the scene
/// file format. A template is read once into a prototype: a held entity tree in a scene of its own that
/// no query sees and no callback reaches. Clones are copied from the prototype.
class TemplateLibrary : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Templates; }
  explicit TemplateLibrary(Engine& engine);
  ~TemplateLibrary() override;

  /// The engine's library, added to it on first use.
  static TemplateLibrary& Of(Engine& engine);
  static std::filesystem::path PathOf(const std::string& name);

  /// The prototype of a template, read on first use; nullptr when there is no such file. A
  /// ContentFailure when the file is wrong.
  Entity* Prototype(const std::string& name);
  /// Forgets every prototype, so the files are read again.
  void Clear();

  /// Writes an entity with its subtree as a template file.
  static void Save(const Entity& root, const std::filesystem::path& file);

  void OnStage(FrameStage, Engine&) override {}

 private:
  Engine& _engine;
  std::unique_ptr<Scene> _prototypes;
  std::map<std::string, Ref<Entity>> _byName;
  std::vector<std::string> _loading;
};

}  // namespace pelorin::engine

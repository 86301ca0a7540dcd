/*
 * Reads template files into prototype entities on first request and keeps them by name, so later
 * requests skip the disk. Prototype parses the file, lets a SceneBuilder build the tree in the
 * library's own scene and records it only if no problem was reported. Clear destroys those
 * entities, so pointers handed out earlier must not be used after it.
 */
#include "engine/assets/TemplateLibrary.h"

#include <algorithm>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/EntityWriter.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

TemplateLibrary::TemplateLibrary(Engine& engine)
    : _engine(engine), _prototypes(std::make_unique<Scene>(engine, "Templates", -1)) {}

// The prototypes never came alive (no OnCreate ran), so the scene simply frees them.
TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary& TemplateLibrary::Of(Engine& engine) {
  if (auto* library = engine.GetModule<TemplateLibrary>()) return *library;
  return engine.AddModule<TemplateLibrary>(engine);
}

std::filesystem::path TemplateLibrary::PathOf(const std::string& name) {
  return ResourcePath("templates") / (name + ".json");
}

Entity* TemplateLibrary::Prototype(const std::string& name) {
  // An entry whose Ref has gone empty falls through, and the file is read again.
  if (const auto it = _byName.find(name); it != _byName.end() && it->second) return it->second.Get();
  if (!IsSafeAssetName(name)) return nullptr;
  const std::filesystem::path file = PathOf(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  // _loading holds the templates still being built. If A contains B and B contains A, it is [A, B]
  // when A is requested again, and throwing here ends the recursion.
  if (std::find(_loading.begin(), _loading.end(), name) != _loading.end())
    throw ContentFailure({{file.string(), 0, "", "template '" + name + "' contains an instance of itself"}});

  _loading.push_back(name);
  // Pops the name on every way out, exceptions included; a name left behind would make the next
  // request look like a cycle.
  struct Done {
    std::vector<std::string>& loading;
    ~Done() { loading.pop_back(); }
  } done{_loading};

  std::vector<ContentProblem> problems;
  ContentDocument doc(file, problems);
  if (!doc.Parse()) throw ContentFailure(std::move(problems));
  const Json& root = doc.Root();
  if (!root.is_object() || !root.contains("entity")) {
    doc.Report("", "expected a template {\"entity\": {..}}");
    throw ContentFailure(std::move(problems));
  }
  for (const auto& [key, value] : root.items())
    if (key != "entity") doc.Report("/" + key, "unknown key '" + key + "' (expected entity)");

  SceneBuilder builder(doc, *_prototypes, _engine);
  Entity* prototype = nullptr;
  try {
    prototype = builder.BuildNode(root["entity"], "/entity", nullptr);
    builder.ApplyFields();
    // Tested only after both passes, so one exception carries the problems of both. A null
    // prototype without a report gets one, so the exception is never empty.
    if (!problems.empty() || !prototype) {
      if (problems.empty()) doc.Report("/entity", "the template's entity couldn't be built");
      throw ContentFailure(std::move(problems));
    }
  } catch (...) {
    builder.DestroyAll();
    throw;
  }
  _byName[name] = Ref<Entity>(prototype);
  return prototype;
}

void TemplateLibrary::Clear() {
  for (auto& [name, prototype] : _byName)
    if (prototype) _engine.DestroyNow(*prototype);
  _byName.clear();
}

void TemplateLibrary::Save(const Entity& root, const std::filesystem::path& file) {
  EntityWriter writer({&root});
  EntityWriter::WriteFile(Json{{"entity", writer.Write(root)}}, file);
}

}  // namespace pelorin::engine

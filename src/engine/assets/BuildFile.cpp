/*
 * Reads the ordered scene list from build.json and hands it to the engine together with callbacks
 * that load a scene by name and test whether it exists. A file that does not parse or has no
 * usable list throws at once, while faults in single keys and entries are gathered and thrown
 * together.
 */
#include "engine/assets/BuildFile.h"

#include <set>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/ContentFailure.h"
#include "engine/assets/ContentValues.h"
#include "engine/assets/JsonLocator.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

std::vector<std::string> BuildFile::Read() {
  std::vector<ContentProblem> problems;
  const std::filesystem::path file = ResourcePath("build.json");
  ContentDocument doc(file, problems);
  if (!doc.Parse()) throw ContentFailure(std::move(problems));
  const Json& root = doc.Root();
  std::vector<std::string> scenes;
  const auto list = root.is_object() ? root.find("scenes") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array() || list->empty()) {
    // Points at the list when the key is there but its value is wrong, and at the document root
    // when there is no such key.
    doc.Report(root.is_object() && list != root.end() ? "/scenes" : "",
               "expected {\"scenes\": [\"<start scene>\", ..]} with at least the start scene");
    throw ContentFailure(std::move(problems));
  }
  for (const auto& [key, value] : root.items())
    if (key != "scenes") doc.Report("/" + key, "unknown key '" + key + "' (expected scenes)");
  // Remembers names already accepted, so the second entry of a pair is the one reported.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& name = (*list)[i];
    const std::string at = PointerChild("/scenes", i);
    if (!name.is_string() || !IsSafeAssetName(name.get<std::string>())) {
      doc.Report(at, "expected a scene name, got " + ContentDocument::Show(name));
      continue;
    }
    if (!seen.insert(name.get<std::string>()).second)
      doc.Report(at, "scene '" + name.get<std::string>() + "' is listed twice");
    scenes.push_back(name.get<std::string>());
  }
  if (!problems.empty()) throw ContentFailure(std::move(problems));
  return scenes;
}

void BuildFile::Install(Engine& engine) {
  // Read runs before anything is set, so a failure leaves the engine's scene list and source as
  // they were.
  engine.Scenes().SetBuild(Read());
  engine.Scenes().SetSource([](Scene& scene, const std::string& name) { return SceneFile::Load(scene, name); },
                            [](const std::string& name) { return SceneFile::Exists(name); });
}

}  // namespace pelorin::engine

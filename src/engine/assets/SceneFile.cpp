/*
 * Maps scene names to files and carries entity trees between those files and a scene. Loading by
 * name checks the name, then joins the load by path, which SceneBuilder carries out; both saves
 * end in one EntityWriter.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/ContentFailure.h"
#include "engine/assets/EntityWriter.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"

namespace pelorin::engine {

std::filesystem::path SceneFile::PathOf(const std::string& name) { return ResourcePath("scenes") / (name + ".json"); }

bool SceneFile::Exists(const std::string& name) {
  // The name is tested before it becomes part of a path; one that fails counts as a scene that
  // doesn't exist.
  if (!IsSafeAssetName(name)) return false;
  std::error_code error;
  // With an error_code, a filesystem error gives false instead of an exception.
  return std::filesystem::is_regular_file(PathOf(name), error);
}

bool SceneFile::Load(Scene& scene, const std::string& name) {
  if (!Exists(name)) return false;
  LoadFile(scene, PathOf(name));
  return true;
}

std::vector<Entity*> SceneFile::LoadFile(Scene& scene, const std::filesystem::path& file, bool release) {
  return SceneBuilder::LoadSceneFile(scene, file, release, nullptr);
}

void SceneFile::Save(const std::vector<const Entity*>& roots, const std::filesystem::path& file) {
  EntityWriter writer(roots);
  Json entities = Json::array();
  for (const Entity* root : roots) entities.push_back(writer.Write(*root));
  EntityWriter::WriteFile(Json{{"entities", std::move(entities)}}, file);
}

void SceneFile::Save(const Scene& scene, const std::filesystem::path& file) {
  std::vector<const Entity*> roots;
  // Roots being destroyed can still be listed here; writing them would bring them back on the next
  // load.
  for (const Entity* root : scene.Roots())
    if (!root->IsDestroying()) roots.push_back(root);
  Save(roots, file);
}

}  // namespace pelorin::engine

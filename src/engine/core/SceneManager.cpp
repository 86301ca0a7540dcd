/*
 * Splits a scene change into a request and its execution. LoadScene only checks the name and
 * records it as pending; LoadNow later unloads the active scene, puts a new one in its place and
 * fills it from a registered builder or, failing that, from the content source. The persistent
 * scene is touched only by UnloadAll, which is how entities moved there outlast a load.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

namespace {
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

std::string NoSuchScene(const std::string& name) { return "Scene '" + name + "' couldn't be loaded: no such scene"; }
}  // namespace

// Both scenes exist from the start, so Active() and Persistent() have something to return before
// the first load.
SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _active(std::make_unique<Scene>(engine, "Untitled", -1)),
      _persistent(std::make_unique<Scene>(engine, kPersistentSceneName, -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) const {
  // Both callbacks are required, since LoadNow calls _source without testing it once this has
  // returned true.
  return _builders.contains(name) || (_source && _exists && _exists(name));
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  const auto it = std::find(_build.begin(), _build.end(), name);
  return it == _build.end() ? -1 : static_cast<int>(it - _build.begin());
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    _engine.GetLog().Error(NoSuchScene(name));
    return false;
  }
  _pending = name;
  return true;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCountInBuild()) {
    _engine.GetLog().Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build (" +
                           std::to_string(SceneCountInBuild()) + " scenes)");
    return false;
  }
  // Being in the build list is not enough: the name must still pass Has.
  return LoadScene(_build[static_cast<std::size_t>(buildIndex)]);
}

bool SceneManager::LoadNow(const std::string& name) {
  _pending.reset();
  // Checked before anything is unloaded: a load that can't start leaves the current scene as it was.
  if (!Has(name)) {
    _engine.GetLog().Error(NoSuchScene(name));
    return false;
  }
  const auto builder = _builders.find(name);
  _engine.UnloadScene(*_active);
  // Made active before it is filled, so code run by the builder already sees the new scene through
  // Active().
  _active = std::make_unique<Scene>(_engine, name, BuildIndexOf(name));
  bool found = true;
  try {
    if (builder != _builders.end()) builder->second(*_active);
    else found = _source(*_active, name);
  } catch (const std::exception& failure) {
    _engine.GetLog().Error("Scene '" + name + "' failed to load: " + failure.what());
    // Removes whatever was built before the exception. The emptied scene stays active under the
    // new name.
    _engine.UnloadScene(*_active);
    return false;
  }
  if (!found) {
    _engine.GetLog().Error(NoSuchScene(name));
    return false;
  }
  return true;
}

void SceneManager::UnloadAll() {
  _pending.reset();
  _engine.UnloadScene(*_active);
  _engine.UnloadScene(*_persistent);
}

}  // namespace pelorin::engine

#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace pelorin::engine {

/// Which scenes exist and which one is loaded. A load asked for during a frame happens at the end of it;
/// the entities of the old scene are destroyed, except those moved to the persistent scene. A scene that
/// does not exist is refused before anything is unloaded: the current scene stays exactly as it was.
class SceneManager {
 public:
  /// Fills a newly made scene by code.
  using Builder = std::function<void(Scene&)>;
  /// Fills a scene from content by name; returns false when it has no scene of that name.
  using Source = std::function<bool(Scene&, const std::string&)>;
  /// Whether the content has a scene of that name, without loading anything.
  using Finder = std::function<bool(const std::string&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  void SetSource(Source source, Finder exists) {
    _source = std::move(source);
    _exists = std::move(exists);
  }
  /// Whether a scene of this name can be loaded: registered by code, or found by the content source.
  bool Has(const std::string& name) const;

  /// The scenes of the build, the start scene first.
  void SetBuild(std::vector<std::string> scenes) { _build = std::move(scenes); }
  const std::vector<std::string>& Build() const { return _build; }
  int SceneCountInBuild() const { return static_cast<int>(_build.size()); }
  /// Position of a scene in the build, or -1.
  int BuildIndexOf(const std::string& name) const;

  /// Asks for a scene by name, loaded at the end of this frame. A later request in the same frame wins.
  /// False, with an error line naming the scene, when there is no such scene; an earlier request of the
  /// frame then still stands.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  const std::optional<std::string>& PendingLoad() const { return _pending; }

  Scene& Active() { return *_active; }
  const Scene& Active() const { return *_active; }
  /// Entities that survive loads live here.
  Scene& Persistent() { return *_persistent; }
  /// The loaded scenes, the active one first.
  std::vector<Scene*> Loaded() { return {_active.get(), _persistent.get()}; }

  /// Loads now; only the engine calls this, between frames. Returns false when there is no such scene
  /// (the current one is left as it was) or when it failed to load (the current one is gone by then).
  bool LoadNow(const std::string& name);
  void UnloadAll();

 private:
  Engine& _engine;
  std::map<std::string, Builder> _builders;
  Source _source;
  Finder _exists;
  std::vector<std::string> _build;
  std::optional<std::string> _pending;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
};

}  // namespace pelorin::engine

#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace pelorin::game {

/// Leaves the scene: the first request of a scene wins, pushes SceneLoading, waits the configured
/// delays (game time), kills the tweens when so configured, and loads the named scene. R reloads.
/// A request always ends: the scene is replaced, or the load could not start (no such scene, logged)
/// and the loader takes requests again. Disabling the loader does not hold a request up; destroying it
/// (its scene ending) drops it.
class SceneLoader : public engine::Behaviour {
 public:
  /// The name of the active scene.
  static std::string CurrentSceneName();
  /// The scenes of the build minus the start scene.
  static int CountOfLevelsInGame();

  /// Loads level n (1 and up); numbers out of range load level 1, with an error line.
  void LoadLevel(int levelNumber);
  /// Starts leaving for the named scene, unless a request is under way already.
  void LoadScene(const std::string& sceneName);
  void ReloadCurrentScene() { LoadScene(CurrentSceneName()); }
  /// A request is under way: from its start until the scene is replaced or the load has failed.
  bool IsSceneLoading() const { return _isSceneLoading; }

  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<SceneLoader>&) {}

 private:
  struct Request;
  /// The leaving routine. It belongs to no component, so that a disabled loader does not strand it; it
  /// holds the loader by Ref and gives up once the loader is gone.
  static engine::Routine Leave(engine::Ref<SceneLoader> loader, std::string sceneName);

  bool _isSceneLoading = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SceneLoader, "Qorra.Core.SceneLoader");

#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Qorra::Core {

/// Leaves the scene: the first request of a scene wins, pushes SceneLoading, waits the configured
/// delays (game time), kills the tweens when so configured, and loads the named scene. R reloads.
class SceneLoader : public Pelorin::Behaviour {
 public:
  /// The name of the active scene.
  static std::string CurrentSceneName();
  /// The scenes of the build minus the start scene.
  static int CountOfLevelsInGame();

  /// Loads level n (1 and up); numbers out of range load level 1, with an error line.
  void LoadLevel(int levelNumber);
  /// Starts leaving for the named scene, unless a load was asked for already.
  void LoadScene(const std::string& sceneName);
  void ReloadCurrentScene() { LoadScene(CurrentSceneName()); }
  bool IsSceneLoading() const { return _isSceneLoading; }

  void OnFrameTick() override;

  static void Reflect(Pelorin::TypeBuilder<SceneLoader>&) {}

 private:
  Pelorin::Routine Leave(std::string sceneName);

  bool _isSceneLoading = false;
};

}  // namespace Qorra::Core

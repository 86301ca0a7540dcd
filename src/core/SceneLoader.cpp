#include "core/SceneLoader.h"

#include "core/CoreSettingsAccess.h"
#include "core/GameStateMachine.h"
#include "core/Level.h"
#include "core/SceneLoading.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonLazyFacade.h"
#include "framework/ComponentQueries.h"

PELORIN_REGISTER_COMPONENT(Qorra::Core::SceneLoader);

namespace Qorra::Core {

std::string SceneLoader::CurrentSceneName() {
  Pelorin::Engine* engine = Pelorin::Engine::Current();
  return engine ? engine->ActiveScene().GetName() : std::string();
}

int SceneLoader::CountOfLevelsInGame() {
  Pelorin::Engine* engine = Pelorin::Engine::Current();
  return engine ? engine->Scenes().SceneCountInBuild() - 1 : 0;
}

void SceneLoader::LoadLevel(int levelNumber) {
  if (levelNumber <= 0) {
    Pelorin::LogError("You tried to load level with number less than 1! I wll load level 1");
    levelNumber = 1;
  }
  if (levelNumber > CountOfLevelsInGame()) {
    Pelorin::LogError("You tried to load level more than count of levels in game! I will load 1 level");
    levelNumber = 1;
  }
  LoadScene(CoreSettingsAccess::Get().levelScenePrefix + std::to_string(levelNumber));
}

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (_isSceneLoading) return;
  _isSceneLoading = true;
  Pelorin::RoutineRunner::Run(Leave(sceneName), this);
}

Pelorin::Routine SceneLoader::Leave(std::string sceneName) {
  Pelorin::Engine& engine = GetEngine();
  // The start scene has no level: nothing to announce and nothing to wait for.
  if (!Utilities::ComponentQueries::Find<Gameplay::Level>()) {
    engine.Scenes().LoadScene(sceneName);
    co_return;
  }
  if (GameStateMachine* machine = CommonLazyFacade::_stateMachine()) machine->Push<SceneLoading>();

  const auto& settings = CoreSettingsAccess::Get();
  if (settings.veryFirstNextLevelLoadDelay > 0) co_await Pelorin::Routine::Seconds(settings.veryFirstNextLevelLoadDelay);
  if (settings.levelTransitionDuration > 0) co_await Pelorin::Routine::Seconds(settings.levelTransitionDuration);
  if (settings.clearTweensOnSceneExit) Pelorin::Tweens::KillAll();
  engine.Scenes().LoadScene(sceneName);
}

void SceneLoader::OnFrameTick() {
  // The reload shortcut is on in every build.
  if (GetEngine().GetInput().GetKeyDown(Pelorin::Key::R)) LoadScene(CurrentSceneName());
}

}  // namespace Qorra::Core

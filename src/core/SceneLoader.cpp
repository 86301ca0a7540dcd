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

PELORIN_REGISTER_COMPONENT(pelorin::game::SceneLoader);

namespace pelorin::game {

std::string SceneLoader::CurrentSceneName() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->ActiveScene().GetName() : std::string();
}

int SceneLoader::CountOfLevelsInGame() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->Scenes().SceneCountInBuild() - 1 : 0;
}

void SceneLoader::LoadLevel(int levelNumber) {
  if (levelNumber <= 0) {
    engine::LogError("You tried to load level with number less than 1! I wll load level 1");
    levelNumber = 1;
  }
  if (levelNumber > CountOfLevelsInGame()) {
    engine::LogError("You tried to load level more than count of levels in game! I will load 1 level");
    levelNumber = 1;
  }
  LoadScene(CoreSettingsAccess::Get().levelScenePrefix + std::to_string(levelNumber));
}

/// Lives in the leaving routine's frame: however the routine ends (done, failed, stopped), the loader,
/// if it is still there, takes requests again.
struct SceneLoader::Request {
  engine::Ref<SceneLoader> loader;
  ~Request() {
    if (loader) loader->_isSceneLoading = false;
  }
};

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (_isSceneLoading) return;
  _isSceneLoading = true;
  engine::RoutineRunner::Of(GetEngine()).Start(Leave(engine::Ref<SceneLoader>(this), sceneName));
}

engine::Routine SceneLoader::Leave(engine::Ref<SceneLoader> loader, std::string sceneName) {
  const Request request{loader};
  engine::Engine& engine = loader->GetEngine();
  // The start scene has no level: nothing to announce and nothing to wait for.
  if (ComponentQueries::Find<Level>()) {
    if (GameStateMachine* machine = CommonLazyFacade::_stateMachine()) machine->Push<SceneLoading>();

    const auto& settings = CoreSettingsAccess::Get();
    if (settings.veryFirstNextLevelLoadDelay > 0)
      co_await engine::Routine::Seconds(settings.veryFirstNextLevelLoadDelay);
    if (settings.levelTransitionDuration > 0) co_await engine::Routine::Seconds(settings.levelTransitionDuration);
    // The scene it was asked in ended meanwhile: there is nothing left to leave.
    if (!loader) co_return;
    if (settings.clearTweensOnSceneExit) engine::Tweens::KillAll();
  }
  // A scene that doesn't exist is refused (and logged) at once; the request ends here.
  if (!engine.Scenes().LoadScene(sceneName)) co_return;
  // The load happens at the end of a frame; until then the request is under way and later ones are
  // ignored. A loader still here after it (one kept across loads, or a load refused at the last moment)
  // then takes requests again.
  engine::Engine* const running = &engine;
  co_await engine::Routine::Until([running] { return !running->Scenes().PendingLoad(); });
}

void SceneLoader::OnFrameTick() {
  // The reload shortcut is on in every build.
  if (GetEngine().GetInput().GetKeyDown(engine::Key::R)) LoadScene(CurrentSceneName());
}

}  // namespace pelorin::game

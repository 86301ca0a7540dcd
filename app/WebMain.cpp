// The pelorin program in a browser page: the game in the page's canvas, its progress in the browser's
// storage, and a small read-only hook for the page's tests (window.pelorinTest in web/index.html).
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Game.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/WebLoop.h"
#include "engine/platform/WebStorage.h"
#include "engine/store/Stores.h"
#include "player/InputScript.h"
#include "player/Player.h"
#include "presentation/SoundController.h"
#include "publisher/UiAdPresenter.h"

namespace {

using namespace pelorin::app;
using namespace pelorin::engine;
using namespace pelorin::game;

// Where the page's packed files land (tools/web-build.sh packs resources/ there).
constexpr const char* kResources = "/resources";

// A hook's answer as JSON text in memory of its own, which the page frees once it has read it.
char* Answer(const nlohmann::json& value) {
  const std::string text = value.dump();
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

}  // namespace

extern "C" {

/// The game as the page's tests see it: frames run, the active scene, the agent's position (null when
/// there is none) and where it shows on the canvas (device pixels from the bottom-left), and the saved
/// progress.
EMSCRIPTEN_KEEPALIVE char* pelorin_test_state() {
  Engine* engine = Engine::Current();
  if (!engine) return Answer(nullptr);
  nlohmann::json state;
  state["frame"] = engine->GetTime().FrameCount();
  state["scene"] = engine->ActiveScene().GetName();
  if (Player* player = engine->Find<Player>()) {
    const Vector3 p = player->GetTransform().GetPosition();
    state["agent"] = {p.x, p.y, p.z};
    if (Camera* camera = Camera::Main(*engine)) {
      const Vector3 screen = camera->WorldToScreenPoint(p);
      if (screen.z > 0.0f) state["agentScreen"] = {screen.x, screen.y};
    }
  } else {
    state["agent"] = nullptr;
  }
  Stores& stores = Stores::Of(*engine);
  SaveFile& save = stores.GetSaveFile();
  state["passedLevels"] = save.LoadInt("PassedLevels", 0);
  state["lastScene"] = save.LoadInt("LastSceneNumber", 1);
  state["money"] = stores.GetPreferences().GetInt("Money", 0);
  state["sound"] = stores.GetPreferences().GetInt(SoundController::kSoundEnabledKey, 1) == 1;
  state["storage"] = stores.Database().InMemory() ? "memory" : "browser";
  return Answer(state);
}

/// Where an entity (a path from a scene root, or a name) or an interface element is on the canvas, in
/// device pixels from the bottom-left corner as the engine counts them; null when it can't be seen.
EMSCRIPTEN_KEEPALIVE char* pelorin_test_screen_point(const char* entity) {
  Engine* engine = Engine::Current();
  if (!engine || !entity) return Answer(nullptr);
  InputScript::Target target;
  target.entity = entity;
  const auto at = InputScript::Resolve(target, *engine);
  if (!at) return Answer(nullptr);
  return Answer({at->x, at->y});
}

}  // extern "C"

int main() {
  SetResourceRoot(kResources);
  auto engine = std::make_unique<Engine>();
  GameOptions game;
  game.devices = true;
  game.dataDirectory = WebStorage::kDirectory;
  const bool stored = WebStorage::Available();
  if (!stored) {
    // Private windows and refused storage still play; the player is told the progress won't last.
    game.inMemoryProgress = true;
    // A warning, not an error: the page's standard error is the console's error channel.
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN,
                   "pelorin: the browser's storage can't be used (%s): progress is kept until the page closes",
                   WebStorage::Problem().c_str());
    WebStorage::ShowNote("This browser won't keep your progress: it lasts until the page closes.");
  }
  AdPresenter::Install(std::make_unique<UiAdPresenter>());
  try {
    SetUpGame(*engine, game);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pelorin: %s\n", failure.what());
    WebStorage::ShowNote(std::string("The game could not start: ") + failure.what());
    return 1;
  }
  return RunInBrowser(std::move(engine), {});
}

#include "engine/platform/WebLoop.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlLinkBackend.h"
#include "engine/platform/WebStorage.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/store/Stores.h"

namespace pelorin::engine {

namespace {
// A frame that took longer than this (a tab in the background, a debugger) counts as this long.
constexpr float kLongestFrame = 0.1f;

// clang-format off
EM_JS(void, pelorin_first_frame_drawn, (), {
  if (Module.pelorinFirstFrame) Module.pelorinFirstFrame();
});
// clang-format on

// What the browser's frame callback works on, for as long as the page shows the game.
struct Loop {
  std::unique_ptr<Engine> owned;
  Engine& engine;
  WebOptions options;
  SDL_Window* window = nullptr;
  double last = 0.0;
  long long frames = 0;
  WebStorage storage;
};

void Frame(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  const double now = emscripten_get_now();
  const float delta =
      loop.frames == 0 ? 1.0f / 60.0f : std::min(static_cast<float>((now - loop.last) / 1000.0), kLongestFrame);
  loop.last = now;
  loop.engine.RunFrame(delta);
  if (loop.frames++ == 0) pelorin_first_frame_drawn();
  // Every write is committed when its call returns; the copy to the browser's storage follows the frame.
  SaveDatabase& database = Stores::Of(loop.engine).Database();
  if (!database.InMemory() && loop.storage.Changed(database.Handle())) WebStorage::Persist();
  if (loop.options.afterFrame) loop.options.afterFrame(loop.engine);
}
}  // namespace

int RunInBrowser(std::unique_ptr<Engine> owned, WebOptions options) {
  Engine& engine = *owned;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine.GetLog().Error(std::string("Can't use the page's canvas: ") + SDL_GetError());
    return 2;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // The page's style sizes the canvas; a resizable window follows it, in device pixels.
  SDL_Window* window = SDL_CreateWindow("Pelorin", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine.GetLog().Error(std::string("Can't use the page's canvas: ") + SDL_GetError());
    return 2;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    engine.GetLog().Error(std::string("Can't make a WebGL 2 context: ") + SDL_GetError());
    return 2;
  }
  SDL_GL_MakeCurrent(window, context);

  engine.AddModule<SdlInput>(window);
  LinkOpener::Of(engine).SetBackend(&SdlLinkBackend::Open);
  if (!engine.GetModule<CameraBrain>()) engine.AddModule<CameraBrain>();
  engine.AddModule<Renderer>(std::make_unique<GLRenderBackend>(false));

  // The page's one game: the browser calls the loop long after main() has returned (the runtime stays),
  // so the loop belongs to the program, not to a scope of it.
  static std::unique_ptr<Loop> theLoop;
  theLoop.reset(new Loop{std::move(owned), engine, std::move(options), window, emscripten_get_now()});
  // 0 frames a second: the browser's own frame callback (requestAnimationFrame) paces the loop.
  emscripten_set_main_loop_arg(&Frame, theLoop.get(), 0, 0);
  return 0;
}

}  // namespace pelorin::engine

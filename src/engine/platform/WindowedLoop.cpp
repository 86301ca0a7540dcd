#include "engine/platform/WindowedLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/core/LinkOpener.h"
#include "engine/platform/DebugOverlay.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlLinkBackend.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"

namespace pelorin::engine {

namespace {
// A frame that took longer than this (a breakpoint, a dragged window) counts as this long, so the game
// does not leap.
constexpr float kLongestFrame = 0.1f;

// Owns SDL's video, the window and its context, and closes them in reverse order on every path out.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};
}  // namespace

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

int RunWindowed(Engine& engine, const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine.GetLog().Error(std::string("Can't open a window: ") + SDL_GetError());
    return 2;
  }
  Window w;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) {
    engine.GetLog().Error(std::string("Can't open a window: ") + SDL_GetError());
    return 2;
  }
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    engine.GetLog().Error(std::string("Can't make an OpenGL 3.3 context: ") + SDL_GetError());
    return 2;
  }
  SDL_GL_MakeCurrent(w.window, w.context);
  // Adaptive vsync where the driver has it, plain vsync otherwise.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);

  auto& input = engine.AddModule<SdlInput>(w.window);
  // A desktop with a window has a browser to hand links to; headless runs keep refusing them.
  LinkOpener::Of(engine).SetBackend(&SdlLinkBackend::Open);
  if (!engine.GetModule<CameraBrain>()) engine.AddModule<CameraBrain>();
  auto backend = std::make_unique<GLRenderBackend>(false);
  GLRenderBackend& gl = *backend;
  engine.AddModule<Renderer>(std::move(backend));
  auto overlay = std::make_unique<DebugOverlay>(engine, w.window, w.context);
  for (const DebugSection& section : options.debugSections) overlay->AddSection(section);
  input.SetEventHook([&](const void* event) { return overlay->ProcessEvent(event); });

  SDL_DisplayMode mode{};
  const int refreshRate =
      SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(w.window)), &mode) == 0 && mode.refresh_rate > 0
          ? mode.refresh_rate
          : 60;

  using SteadyClock = std::chrono::steady_clock;
  auto last = SteadyClock::now();
  std::int64_t frames = 0;
  while (!input.QuitRequested() && (options.frames <= 0 || frames < options.frames)) {
    const auto now = SteadyClock::now();
    const float delta = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
    last = now;
    engine.RunFrame(frames == 0 ? 1.0f / 60.0f : delta);
    overlay->SetVisible(input.OverlayToggled());
    overlay->Draw();
    ++frames;
    if (!options.screenshot.empty() && (input.QuitRequested() || frames == options.frames)) {
      std::vector<std::uint8_t> rgba;
      int width = 0, height = 0;
      if (gl.ReadPixels(rgba, width, height) && WritePng(options.screenshot, rgba, width, height))
        engine.GetLog().Info("Wrote " + options.screenshot);
    }
    SDL_GL_SwapWindow(w.window);
    // A frame-rate cap asked for by the game holds on top of vsync (which may be off or faster). Where vsync
    // is asked for but the swap does not wait (a virtual display, a driver without it), frames keep to the
    // display's rate all the same: a phone's game runs at that rate, and a loop at hundreds of frames a
    // second would only burn the processor.
    int target = engine.GetTime().TargetFrameRate();
    if (target <= 0 && options.vsync) target = refreshRate;
    if (target > 0) {
      const auto frameEnd =
          now + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / target));
      std::this_thread::sleep_until(frameEnd);
    }
  }
  engine.Quit();

  // The engine keeps its modules; they must not touch the window once it is gone.
  input.SetEventHook({});
  input.DetachWindow();
  overlay.reset();
  gl.Release();
  return 0;
}

}  // namespace pelorin::engine

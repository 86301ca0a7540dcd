/*
 * Renders an engine's frames without a window, through an EGL context and a GL backend. Create
 * makes the context first, then hands the engine a Renderer module that owns the backend; this
 * object keeps plain pointers to both. RunOffscreen runs the frames and can save the last picture.
 */
#include "engine/platform/OffscreenRenderer.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessLoop.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/EglContext.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Renderer.h"

namespace pelorin::engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(Engine& engine, int width, int height,
                                                             std::string* whyNot) {
  std::unique_ptr<OffscreenRenderer> made(new OffscreenRenderer());
  made->_context = EglContext::Create(whyNot);
  if (!made->_context) return nullptr;
  if (!engine.GetModule<CameraBrain>()) engine.AddModule<CameraBrain>();
  auto backend = std::make_unique<GLRenderBackend>(true);
  // Taken before the move empties backend; the destructor needs it to release the GL objects.
  made->_backend = backend.get();
  made->_renderer = &engine.AddModule<Renderer>(std::move(backend));
  engine.GetInput().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  return made;
}

// The renderer module belongs to the engine, which may outlive the context: its GL objects go now.
OffscreenRenderer::~OffscreenRenderer() {
  _context->MakeCurrent();
  _backend->Release();
}

bool OffscreenRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  // GL calls act on whichever context is current, and another may have been made current since.
  _context->MakeCurrent();
  return _renderer->GetBackend().ReadPixels(rgba, width, height);
}

bool OffscreenRenderer::SaveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  // The size comes from the pixels read, and no file is written when reading fails.
  return ReadPixels(rgba, width, height) && WritePng(path, rgba, width, height);
}

int RunOffscreen(Engine& engine, const OffscreenOptions& options) {
  std::string whyNot;
  auto offscreen = OffscreenRenderer::Create(engine, options.width, options.height, &whyNot);
  if (!offscreen) {
    engine.GetLog().Error("Can't render off-screen: " + whyNot);
    return 1;
  }
  HeadlessLoop loop(engine);
  const std::int64_t run = loop.Run(options.frames);
  engine.GetLog().Info("Ran " + std::to_string(run) + " frames off-screen at " + std::to_string(options.width) + "x" +
                       std::to_string(options.height));
  int status = 0;
  if (!options.screenshot.empty()) {
    // Has to happen while offscreen lives, since its destructor releases the GL objects. A failed
    // save turns the exit status to 1.
    if (offscreen->SaveScreenshot(options.screenshot)) engine.GetLog().Info("Wrote " + options.screenshot);
    else status = 1;
  }
  return status;
}

}  // namespace pelorin::engine

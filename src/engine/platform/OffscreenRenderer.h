#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelorin::engine {

class Engine;
class EglContext;
class GLRenderBackend;
class Renderer;

/// Draws an engine's frames without a display: an EGL context (Mesa's llvmpipe where there is no
/// GPU), the OpenGL renderer into an off-screen screen of a fixed size, and screenshots of it.
class OffscreenRenderer {
 public:
  /// Null, with the reason in `whyNot`, when no off-screen context can be made here. Adds the Renderer
  /// (and a CameraBrain, when the engine has none) to the engine and sets its screen size.
  static std::unique_ptr<OffscreenRenderer> Create(Engine& engine, int width, int height,
                                                   std::string* whyNot = nullptr);
  /// Releases the renderer's GL objects with the context; the engine's renderer draws nothing after.
  ~OffscreenRenderer();

  Renderer& GetRenderer() { return *_renderer; }
  /// The last frame drawn, RGBA8 rows bottom to top.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  /// Writes the last frame drawn to a PNG file.
  bool SaveScreenshot(const std::string& path);

 private:
  OffscreenRenderer() = default;
  std::unique_ptr<EglContext> _context;
  Renderer* _renderer = nullptr;
  GLRenderBackend* _backend = nullptr;
};

/// What a headless run with pictures does.
struct OffscreenOptions {
  std::int64_t frames = 600;
  int width = 540;
  int height = 960;
  /// Where the last frame goes as PNG; empty writes none.
  std::string screenshot;
};

/// Runs `frames` frames at 1/60 s, drawing each off-screen, and writes the last to the screenshot.
/// Returns the program's exit status: 0, or 1 when no context could be made or the file not written.
int RunOffscreen(Engine& engine, const OffscreenOptions& options);

}  // namespace pelorin::engine

#pragma once
#include <memory>

#include "engine/render/RenderBackend.h"

namespace pelorin::engine {

/// Draws with OpenGL 3.3 core on the context current when it is made (an SDL window's or an EGL
/// off-screen one), which must stay current while it is used and outlive it.
///
/// Flat-shaded meshes lit by the sun with soft (filtered) shadow-map shadows and a sky-tinted
/// ambient, a gradient sky, blended ribbons and sprites, then the interface: rounded, textured and
/// alpha-mask quads with clip rectangles.
class GLRenderBackend : public RenderBackend {
 public:
  /// `offscreen` draws the screen into a framebuffer of its own (contexts without a window);
  /// otherwise into the context's default framebuffer.
  explicit GLRenderBackend(bool offscreen = false);
  ~GLRenderBackend() override;

  const char* Name() const override { return "opengl"; }
  void BeginFrame(int width, int height) override;
  void DrawView(const RenderView& view) override;
  void DrawInterface(const DrawList2D& list, const Matrix4& worldViewProjection) override;
  void EndFrame() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

  /// Gives every GL object back now, while the context is still current; from then on the backend
  /// draws nothing. Whoever owns the context calls it before the context goes.
  void Release();
  bool IsReleased() const;

  /// Waits until the GPU has finished everything asked of it (benchmarks, timing).
  void Finish();

  /// Side of the square shadow map, texels (default 2048).
  void SetShadowMapSize(int size);

 private:
  struct State;
  std::unique_ptr<State> _gl;
};

}  // namespace pelorin::engine

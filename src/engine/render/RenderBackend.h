#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

namespace pelorin::engine {

/// Turns what the renderer collected into pixels. The renderer calls, each frame: BeginFrame, then
/// DrawView for every camera (off-screen ones first), then DrawInterface, then EndFrame.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* Name() const = 0;

  /// The frame's screen size, pixels.
  virtual void BeginFrame(int width, int height) = 0;
  virtual void DrawView(const RenderView& view) = 0;
  /// Draws the interface over the screen; world quads use `worldViewProjection` (the main camera's).
  virtual void DrawInterface(const DrawList2D& list, const Matrix4& worldViewProjection) = 0;
  virtual void EndFrame() = 0;

  /// The screen's last frame as RGBA8, rows bottom to top; false when this backend keeps no pixels.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

}  // namespace pelorin::engine

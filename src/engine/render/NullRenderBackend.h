#pragma once
#include "engine/render/RenderBackend.h"

namespace pelorin::engine {

/// A backend that draws nothing and remembers what it was asked to draw, for tests and headless runs.
class NullRenderBackend : public RenderBackend {
 public:
  struct ViewRecord {
    bool toScreen = true;
    int width = 0, height = 0;
    std::size_t opaque = 0, transparent = 0, unlitVertices = 0;
    Matrix4 viewProjection{1.0f};
  };

  const char* Name() const override { return "null"; }
  void BeginFrame(int width, int height) override;
  void DrawView(const RenderView& view) override;
  void DrawInterface(const DrawList2D& list, const Matrix4& worldViewProjection) override;
  void EndFrame() override { ++_frames; }
  bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

  int Frames() const { return _frames; }
  int ScreenWidth() const { return _width; }
  int ScreenHeight() const { return _height; }
  /// The views of the last frame, in the order they were drawn.
  const std::vector<ViewRecord>& Views() const { return _views; }
  /// The interface quads of the last frame.
  std::size_t InterfaceQuads() const { return _quads; }
  /// The opaque draws of the last view drawn, for tests that check placement and colour.
  const std::vector<MeshDraw>& LastOpaque() const { return _lastOpaque; }

 private:
  int _frames = 0;
  int _width = 0, _height = 0;
  std::vector<ViewRecord> _views;
  std::vector<MeshDraw> _lastOpaque;
  std::size_t _quads = 0;
};

}  // namespace pelorin::engine

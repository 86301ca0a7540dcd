#pragma once
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderFrame.h"

namespace pelorin::engine {

class Camera;

/// Draws the loaded scenes in FrameStage::Render: every camera with a target texture first (lowest
/// depth first), then the main camera to the screen, then the interface over it. The screen is
/// Input::ScreenSize, which the window (or the off-screen loop) keeps up to date.
class Renderer : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Renderer; }
  explicit Renderer(std::unique_ptr<RenderBackend> backend);

  RenderBackend& GetBackend() { return *_backend; }

  /// Hands over the interface to draw after the scene this frame. Call it each frame before the render
  /// stage (the late tick at the latest); the list is copied, and dropped once drawn.
  void SubmitInterface(const DrawList2D& list);
  const DrawList2D& PendingInterface() const { return _interface; }

  /// What the camera sees now, as handed to the backend; exposed for tests and tools.
  RenderView CollectView(Engine& engine, const Camera& camera) const;
  /// Draws one frame now (what the render stage does).
  void Render(Engine& engine);

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  void Collect(Engine& engine, const Camera& camera, RenderView& view) const;

  std::unique_ptr<RenderBackend> _backend;
  DrawList2D _interface;
  RenderView _view;
};

}  // namespace pelorin::engine

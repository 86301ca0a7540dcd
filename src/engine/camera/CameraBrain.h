#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

class Camera;

/// Places the main camera at the live virtual camera's pose after every late tick, blending from the
/// old pose when the live camera changes. Without a live virtual camera the main camera is left alone.
class CameraBrain : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Cameras; }
  /// Seconds (unscaled) a change of live camera takes; 0 cuts.
  void SetBlendTime(float seconds) { _blendTime = seconds < 0.0f ? 0.0f : seconds; }
  float GetBlendTime() const { return _blendTime; }
  /// Whether a blend between two live cameras is under way.
  bool IsBlending() const { return _blendLeft > 0.0f; }
  const Ref<VirtualCamera>& GetLive() const { return _live; }

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  void Place(Engine& engine);

  float _blendTime = 0.6f;
  float _blendLeft = 0.0f;
  CameraPose _blendFrom;
  Ref<VirtualCamera> _live;
};

}  // namespace pelorin::engine

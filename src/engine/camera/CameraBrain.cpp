#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"

namespace pelorin::engine {

void CameraBrain::OnStage(FrameStage stage, Engine& engine) {
  if (stage == FrameStage::LateTick) Place(engine);
}

void CameraBrain::Place(Engine& engine) {
  Camera* camera = Camera::Main(engine);
  const Ref<VirtualCamera> live = VirtualCamera::FindLive(engine);
  if (!camera || !live) {
    _live = live;
    _blendLeft = 0.0f;
    return;
  }
  Transform& t = camera->GetTransform();
  // The first live camera is cut to; later changes blend from wherever the camera is now, which may
  // itself be the middle of a blend.
  if (live != _live) {
    if (_live.IsSet() && _blendTime > 0.0f) {
      _blendFrom = {t.GetPosition(), t.GetRotation()};
      _blendLeft = _blendTime;
    }
    _live = live;
  }
  // Noise counts real time, so a shake keeps going in slow motion and while paused.
  live->AdvanceNoise(engine.GetTime().UnscaledDeltaTime());
  CameraPose pose = live->ComputePose();
  if (_blendLeft > 0.0f) {
    _blendLeft = std::max(0.0f, _blendLeft - engine.GetTime().UnscaledDeltaTime());
    const float x = 1.0f - _blendLeft / _blendTime;
    const float eased = x * x * (3.0f - 2.0f * x);
    pose.position = glm::mix(_blendFrom.position, pose.position, eased);
    pose.rotation = glm::slerp(_blendFrom.rotation, pose.rotation, eased);
  }
  t.SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace pelorin::engine

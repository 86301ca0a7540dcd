#include "engine/camera/VirtualCamera.h"

#include "engine/core/Engine.h"

namespace Pelorin {

namespace {
std::uint64_t NextActivation() {
  static std::uint64_t counter = 0;
  return ++counter;
}
}  // namespace

void VirtualCamera::Touch() { _activatedAt = NextActivation(); }

void VirtualCamera::SetPriority(int priority) {
  _priority = priority;
  Touch();
}

void VirtualCamera::OnEnable() { Touch(); }

Ref<VirtualCamera> VirtualCamera::FindLive(Engine& engine) {
  VirtualCamera* live = nullptr;
  for (VirtualCamera* camera : engine.Finds<VirtualCamera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (!live || camera->_priority > live->_priority ||
        (camera->_priority == live->_priority && camera->_activatedAt > live->_activatedAt))
      live = camera;
  }
  return Ref<VirtualCamera>(live);
}

}  // namespace Pelorin

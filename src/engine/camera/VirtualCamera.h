#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pelorin {

/// A camera placement the camera brain can blend to. Of the active ones, the one with the highest
/// priority is live; among equals, the one that became active or was re-prioritised last.
class VirtualCamera : public Behaviour {
 public:
  int GetPriority() const { return _priority; }
  void SetPriority(int priority);

  /// The live virtual camera of the loaded scenes, or an empty Ref when none is active.
  static Ref<VirtualCamera> FindLive(Engine& engine);

  void OnEnable() override;

  /// Higher means preferred. Set in the scene.
  int _priority = 10;

 private:
  void Touch();
  std::uint64_t _activatedAt = 0;
};

}  // namespace Pelorin

#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Before its first frame tick, becomes a child of the first camera of the scene and moves to the
/// camera's origin, or to `swift` from it.
class AttachSelfToCameraOnStart : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<AttachSelfToCameraOnStart>& t) {
    PELORIN_FIELD(t, _isZeroLocalPosition);
    PELORIN_FIELD(t, swift);
  }

  /// Sit at the camera's origin; otherwise at `swift`.
  bool _isZeroLocalPosition = true;
  /// The local position under the camera when not at its origin, world units.
  engine::Vector3 swift{0.0f};
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AttachSelfToCameraOnStart, "Qorra.Cameras.AttachSelfToCameraOnStart");

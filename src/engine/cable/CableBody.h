#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

class Rigidbody;

/// Something a cable link can hold: a CablePoint or a CableShape.
class CableBody : public Component {
 public:
  /// Where the cable holds it now: the world point, and the rigidbody (in the world) that the pull acts
  /// on, or nullptr for a fixed point. False when it cannot hold a cable now (inactive).
  virtual bool GetAttachment(Rigidbody*& body, Vector3& worldPoint) const = 0;
  /// A cable started or stopped holding it.
  virtual void OnCableAttached(Rigidbody&) {}
  virtual void OnCableDetached(Rigidbody&) {}
};

}  // namespace pelorin::engine

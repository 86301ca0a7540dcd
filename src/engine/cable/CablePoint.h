#pragma once
#include "engine/cable/CableBody.h"

namespace pelorin::engine {

/// A free end of a cable that lives on its own transform: moved and re-parented at will, it holds the
/// cable at its position and is anchored to whatever it is parented to. Below a rigidbody it pulls on
/// that body at the point; elsewhere it is a fixed point in the world.
class CablePoint final : public CableBody {
 public:
  bool GetAttachment(Rigidbody*& body, Vector3& worldPoint) const override;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::CablePoint, "Pelorin.CablePoint");

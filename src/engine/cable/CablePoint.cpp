/*
 * Finds where a cable holds a point and which rigidbody, if any, its pull acts on.
 */
#include "engine/cable/CablePoint.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

bool CablePoint::GetAttachment(Rigidbody*& body, Vector3& worldPoint) const {
  if (!IsActiveAndEnabled()) return false;
  body = nullptr;
  // Starts at the point's own entity, so the nearest body wins; one without a native body is
  // passed over.
  for (Transform* t = &GetTransform(); t; t = t->GetParent())
    if (Rigidbody* rb = t->GetEntity().GetComponent<Rigidbody>(); rb && rb->NativeBody()) {
      body = rb;
      break;
    }
  worldPoint = GetTransform().GetPosition();
  return true;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::CablePoint);

#include "engine/cable/CableShape.h"

#include "engine/core/Entity.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

void CableShape::Reflect(TypeBuilder<CableShape>& t) { PELORIN_FIELD(t, _freezeRotation); }

void CableShape::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (_holds > 0)
    if (Rigidbody* body = _heldBody.Get()) body->SetHeldRotation(freeze);
}

bool CableShape::GetAttachment(Rigidbody*& body, Vector3& worldPoint) const {
  if (!IsActiveAndEnabled()) return false;
  Rigidbody* rb = GetEntity().GetComponent<Rigidbody>();
  if (!rb || !rb->NativeBody()) return false;
  body = rb;
  // The transform, not the body's last stepped pose: a prop just placed by code is held where it now is.
  worldPoint = GetTransform().GetPosition();
  return true;
}

void CableShape::OnCableAttached(Rigidbody& body) {
  ++_holds;
  _heldBody = &body;
  if (_freezeRotation) {
    body.SetAngularVelocity(Vector3(0.0f));
    body.SetHeldRotation(true);
  }
}

void CableShape::OnCableDetached(Rigidbody& body) {
  if (_holds > 0) --_holds;
  if (_holds == 0) body.SetHeldRotation(false);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::CableShape);

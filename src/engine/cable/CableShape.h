#pragma once
#include "engine/assets/Reflection.h"
#include "engine/cable/CableBody.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

/// Lets a cable link hold the rigidbody on this entity (a prop, a limb) at the body's origin. With
/// `freezeRotation` the held body does not turn while a cable holds it, so a pulled prop flies straight;
/// without it the body turns freely. Changing it while held takes effect at once.
class CableShape final : public CableBody {
 public:
  bool GetFreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);

  bool GetAttachment(Rigidbody*& body, Vector3& worldPoint) const override;
  void OnCableAttached(Rigidbody& body) override;
  void OnCableDetached(Rigidbody& body) override;

  static void Reflect(TypeBuilder<CableShape>& t);

 private:
  /// Whether the held body is kept from turning while a cable holds it.
  bool _freezeRotation = true;
  int _holds = 0;
  Ref<Rigidbody> _heldBody;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::CableShape, "Pelorin.CableShape");

#pragma once
#include "engine/physics/Collider.h"

namespace Pelorin {

/// A box; `size` is its full extent along each local axis, local units.
class BoxCollider final : public Collider {
 public:
  const Vector3& GetSize() const { return _size; }
  void SetSize(const Vector3& size);
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

 private:
  Vector3 _size{1.0f};
};

}  // namespace Pelorin

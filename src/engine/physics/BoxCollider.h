#pragma once
#include "engine/physics/Collider.h"

namespace pelorin::engine {

/// A box; `size` is its full extent along each local axis, local units.
class BoxCollider final : public Collider {
 public:
  const Vector3& GetSize() const { return _size; }
  void SetSize(const Vector3& size);
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;

  /// Keeps file values usable, as the setters do.
  void OnValidate() override;
  static void Reflect(TypeBuilder<BoxCollider>& t);

 private:
  /// Full extent along each local axis, local units.
  Vector3 _size{1.0f};
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::BoxCollider, "Pelorin.BoxCollider");

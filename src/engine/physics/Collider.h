#pragma once
#include <memory>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsMaterial.h"

class btCollisionShape;
class btCollisionObject;

namespace pelorin::engine {

class Rigidbody;
class PhysicsWorld;

/// A shape that takes part in physics. On an entity with a Rigidbody, or below one, it is part of that
/// body (several make a compound body); otherwise it is static and follows its transform when moved.
/// A trigger reports OnTriggerEnter / OnTriggerExit instead of pushing things. Its surface (friction,
/// bounce) is the physics material its `_material` field names, or the default material.
///
/// The shape sits at the entity's origin plus `center`, scaled by the transform's world scale (read
/// when the shape is built; call Refresh after changing the scale).
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool IsEnabled() const override { return _enabled; }
  /// A disabled collider leaves the world until enabled again.
  void SetEnabled(bool enabled);

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool trigger);
  /// Offset of the shape from the entity's origin, local units.
  const Vector3& GetCenter() const { return _center; }
  void SetCenter(const Vector3& center);

  /// The physics material asset the collider's surface comes from; none for the default surface.
  const AssetRef<PhysicsMaterial>& GetMaterialAsset() const { return _material; }
  /// Names the asset and takes its surface at once (the default one, logged, when it can't be loaded).
  void SetMaterialAsset(const AssetRef<PhysicsMaterial>& asset);
  /// The surface in effect: the material given or loaded, else the default material.
  const PhysicsMaterial& GetMaterial() const { return _surface; }
  /// Whether a material was given or loaded (rather than the default surface).
  bool HasMaterial() const { return _hasSurface; }
  /// Gives the surface by value (the asset name is left as it is).
  void SetMaterial(const PhysicsMaterial& material);

  /// The rigidbody this collider belongs to (on its entity or an ancestor's), or nullptr.
  Rigidbody* GetAttachedRigidbody() const;

  /// Rebuilds the shape from the current fields and world scale.
  void Refresh();

  static void Reflect(TypeBuilder<Collider>& t);

  void OnEnable() override;
  void OnDisable() override;
  void OnLayerChanged() override;
  void OnParentChanged() override;

  // Plumbing for the physics world and rigidbodies.
  /// Builds the Bullet shape for the given world scale, the centre left out.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
  btCollisionShape* NativeShape() const { return _shape.get(); }
  /// The standalone collision object of a static collider or trigger; nullptr while part of a body.
  btCollisionObject* NativeObject() const { return _object.get(); }
  /// Whether it may be part of a rigidbody's shape; concave meshes and character controllers stand
  /// alone (triggers always do).
  virtual bool CanJoinBody() const { return true; }
  /// Whether its standalone object is moved by code and should meet static things (character controllers).
  virtual bool IsMovedByCode() const { return false; }

 protected:
  /// Subclasses call this when a field of their shape changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  bool _enabled = true;
  bool _isTrigger = false;
  /// Local units.
  Vector3 _center{0.0f};
  AssetRef<PhysicsMaterial> _material;
  PhysicsMaterial _surface;
  bool _hasSurface = false;
  /// The asset name the surface was last loaded from.
  std::string _loadedMaterial;
  void LoadMaterial();

  // World-side state, kept by PhysicsWorld.
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btCollisionObject> _object;
  Ref<Rigidbody> _attached;
  bool _inWorld = false;
  std::uint64_t _syncedStamp = ~std::uint64_t{0};
  int _childIndex = -1;
  std::size_t _worldSlot = 0;
  /// Moved since it entered the world: its pairs may part whenever Bullet's broadphase gets to them.
  bool _movedInWorld = false;
};

}  // namespace pelorin::engine

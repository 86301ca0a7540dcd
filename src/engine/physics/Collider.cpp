/*
 * Keeps a collider's settings in step with the physics world. Changes to shape, trigger flag or
 * surface end in ShapeChanged, which has the world refresh a collider it holds. Enabling and
 * disabling add and remove it, and layer or parent changes are passed on only while _inWorld
 * holds.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace pelorin::engine {

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::GetAttachedRigidbody() const { return _attached.Get(); }

void Collider::Reflect(TypeBuilder<Collider>& t) {
  PELORIN_FIELD(t, _enabled);
  PELORIN_FIELD(t, _isTrigger);
  PELORIN_FIELD(t, _center);
  PELORIN_FIELD(t, _material);
}

void Collider::SetMaterialAsset(const AssetRef<PhysicsMaterial>& asset) {
  _material = asset;
  // Forgetting the loaded name makes LoadMaterial look a named asset up again even when the name
  // is unchanged.
  _loadedMaterial.clear();
  LoadMaterial();
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
  _surface = material;
  _surface.Clamp();
  _hasSurface = true;
  // Marks the current asset as loaded, so the LoadMaterial call in OnEnable returns early and
  // keeps this surface.
  _loadedMaterial = _material.name;
  ShapeChanged();
}

void Collider::LoadMaterial() {
  if (_material.name == _loadedMaterial) return;
  _loadedMaterial = _material.name;
  _surface = PhysicsMaterial();
  _hasSurface = false;
  if (!_material.IsSet()) return;
  if (const PhysicsMaterial* found =
          PhysicsWorld::Of(GetEngine()).FindMaterial(_material.name, GetEntity().GetName())) {
    _surface = *found;
    _hasSurface = true;
  }
}

void Collider::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (IsCreated() || GetEntity().IsActiveInHierarchy()) GetEngine().RefreshComponent(*this);
}

void Collider::SetTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  _center = center;
  ShapeChanged();
}

void Collider::Refresh() { ShapeChanged(); }

void Collider::ShapeChanged() {
  if (_inWorld) {
    PhysicsWorld::Of(GetEngine()).RefreshCollider(*this);
  } else {
    // Outside the world there is nothing to refresh, so only the outdated shape is dropped.
    _shape.reset();
  }
}

void Collider::OnEnable() {
  // Comes first so that the surface is settled when the world receives the collider.
  LoadMaterial();
  PhysicsWorld::Of(GetEngine()).AddCollider(*this);
}

void Collider::OnDisable() {
  // Without a physics module there is nothing to be removed from.
  if (auto* world = GetEngine().GetModule<PhysicsWorld>()) world->RemoveCollider(*this);
}

void Collider::OnLayerChanged() {
  if (_inWorld) PhysicsWorld::Of(GetEngine()).RefreshCollider(*this);
}

void Collider::OnParentChanged() {
  if (!_inWorld) return;
  // The owning body may have changed; colliders below this one may too.
  PhysicsWorld::Of(GetEngine()).RefreshAttachments(GetEntity());
}

}  // namespace pelorin::engine

#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pelorin::engine {

/// Where an entity is: a local pose relative to its parent, and the world pose derived from it.
/// Every entity has exactly one, created with it. World values are cached and recomputed on demand.
class Transform final : public Component {
 public:
  // Local pose.
  const Vector3& GetLocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& GetLocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& GetLocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& scale);
  /// Local rotation as Euler angles in degrees (z, then x, then y).
  Vector3 GetLocalEulerAngles() const { return QuaternionToEuler(_localRotation); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerToQuaternion(degrees)); }
  void SetLocalPose(const Vector3& position, const Quaternion& rotation);

  // World pose.
  Vector3 GetPosition() const;
  void SetPosition(const Vector3& position);
  Quaternion GetRotation() const;
  void SetRotation(const Quaternion& rotation);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 GetEulerAngles() const { return QuaternionToEuler(GetRotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
  /// World scale, exact when no ancestor is rotated against a non-uniform scale.
  Vector3 GetLossyScale() const;

  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return GetRotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(GetRotation()) * world; }

  /// Unit axes of the world rotation: +z forward, +y up, +x right.
  Vector3 Forward() const { return GetRotation() * Vector3(0, 0, 1); }
  Vector3 Up() const { return GetRotation() * Vector3(0, 1, 0); }
  Vector3 Right() const { return GetRotation() * Vector3(1, 0, 0); }

  void Translate(const Vector3& worldOffset) { SetPosition(GetPosition() + worldOffset); }
  /// Turns about a world axis by degrees.
  void Rotate(const Vector3& worldAxis, float degrees);
  /// Points forward at a world point, keeping up as close to worldUp as it can.
  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

  // Hierarchy.
  Transform* GetParent() const { return _parent; }
  /// Re-parents; with keepWorldPose the world pose stays and the local one changes, otherwise the local
  /// pose stays. Moving under a child of oneself is refused (logged). A parent in another scene takes the
  /// entity, with its descendants, into that scene.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  std::size_t ChildCount() const { return _children.size(); }
  Transform& GetChild(std::size_t index) const { return *_children[index]; }
  const std::vector<Transform*>& Children() const { return _children; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  /// The direct child of this name, or nullptr. A path "a/b" walks down.
  Transform* FindChild(std::string_view path) const;

  /// Grows whenever the world pose of this transform may have changed (its own or an ancestor's move).
  std::uint64_t PoseStamp() const { return _poseStamp; }

  ~Transform() override;

 private:
  friend class Entity;
  friend class Engine;
  friend class Scene;
  Transform() = default;
  void MarkDirty();
  void UpdateWorld() const;

  Vector3 _localPosition{0.0f};
  Quaternion _localRotation = IdentityRotation();
  Vector3 _localScale{1.0f};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  std::uint64_t _poseStamp = 0;

  mutable bool _worldDirty = true;
  mutable Matrix4 _world{1.0f};
  mutable Quaternion _worldRotation = IdentityRotation();
};

}  // namespace pelorin::engine

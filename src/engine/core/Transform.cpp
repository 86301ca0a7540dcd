/*
 * Keeps each transform's local pose as the source of truth and derives the world pose from it on
 * demand. Setters write local values and mark the transform and its descendants dirty; world
 * getters go through UpdateWorld, which climbs to the nearest clean ancestor and caches the
 * results on the way back. World-space setters first convert their input into the parent's space.
 * Parent and child links must change together, along with the scene's root list, which SetParent
 * takes care of.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  // Descendants' world poses hang off ours; an already dirty subtree has been marked before.
  ++_poseStamp;
  if (_worldDirty) {
    for (Transform* child : _children) child->MarkDirty();
    return;
  }
  _worldDirty = true;
  for (Transform* child : _children) child->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!_worldDirty) return;
  // Applied right to left: scale, then rotation, then translation.
  Matrix4 local = glm::translate(Matrix4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                  glm::scale(Matrix4(1.0f), _localScale);
  if (_parent) {
    _world = _parent->LocalToWorld() * local;
    // Composed from quaternions rather than taken from _world, whose axes also carry scale.
    _worldRotation = glm::normalize(_parent->GetRotation() * _localRotation);
  } else {
    _world = local;
    _worldRotation = _localRotation;
  }
  _worldDirty = false;
}

void Transform::SetLocalPosition(const Vector3& position) {
  _localPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  _localRotation = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
  _localScale = scale;
  MarkDirty();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation) {
  _localPosition = position;
  _localRotation = glm::normalize(rotation);
  MarkDirty();
}

const Matrix4& Transform::LocalToWorld() const {
  UpdateWorld();
  return _world;
}

Vector3 Transform::GetPosition() const { return Vector3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vector3& position) {
  // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0,
  // 0).
  _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
  MarkDirty();
}

Quaternion Transform::GetRotation() const {
  UpdateWorld();
  return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left. With the
  // parent turned 90 degrees about y, a world turn of 120 about y is stored as 30.
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
  MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  _localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->GetRotation()) * rotation : rotation);
  // Both conversions depend on the parent alone, so a single marking covers the two changes.
  MarkDirty();
}

Vector3 Transform::GetLossyScale() const {
  Vector3 scale = _localScale;
  // A per-axis product that ignores rotation, so the skew of a turned child under an unevenly
  // scaled parent does not show in it.
  for (const Transform* t = _parent; t; t = t->_parent) scale *= t->_localScale;
  return scale;
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return Vector3(LocalToWorld() * Vector4(local, 1.0f)); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(glm::inverse(LocalToWorld()) * Vector4(world, 1.0f));
}

void Transform::Rotate(const Vector3& worldAxis, float degrees) {
  if (glm::length(worldAxis) < 1e-6f) return;
  // Multiplying on the left turns about a world axis; on the right it would be the transform's own
  // axis.
  SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(worldAxis)) * GetRotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 direction = worldPoint - GetPosition();
  if (glm::length(direction) < 1e-6f) return;
  const Vector3 forward = glm::normalize(direction);
  Vector3 up = worldUp;
  // An up vector within about 0.8 degrees of the view line gives no usable sideways axis, so
  // another is chosen. Looking straight up, forward.y is 1 and x serves as up.
  if (std::abs(glm::dot(glm::normalize(up), forward)) > 0.9999f)
    up = std::abs(forward.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
  // glm::quatLookAt looks down -z; our forward is +z.
  SetRotation(glm::quatLookAtLH(forward, up));
}

std::size_t Transform::GetSiblingIndex() const {
  if (!_parent) return GetEntity().GetScene().RootIndexOf(GetEntity());
  const auto& siblings = _parent->_children;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C. Larger
  // values mean the end.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so each one counts as its own child. SetParent relies on that to
  // refuse parenting to itself.
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

// Follows names separated by slashes, one level per part; an empty path gives this transform. The
// first child with a matching name is taken without backtracking, so "Arm/Hand" is not found if
// only a second Arm has a Hand.
Transform* Transform::FindChild(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->_children)
      if (child->GetEntity().GetName() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // Returning here also keeps the current place among the siblings.
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(*this)) {
    LogError("Can't parent " + GetEntity().GetName() + " under its own descendant " + parent->GetEntity().GetName());
    return;
  }
  // Read while the old parent is still linked, since these values come from its chain.
  const Vector3 worldPosition = GetPosition();
  const Quaternion worldRotation = GetRotation();
  const Vector3 worldScale = GetLossyScale();

  Scene& oldScene = GetEntity().GetScene();
  if (_parent) std::erase(_parent->_children, this);
  else oldScene.RemoveRoot(GetEntity());
  _parent = parent;
  if (_parent) {
    _parent->_children.push_back(this);
    Scene& newScene = _parent->GetEntity().GetScene();
    // Ownership follows the new parent's scene for the whole subtree. Detaching to the root, by
    // contrast, stays in the old scene.
    if (&newScene != &oldScene) newScene.Adopt(GetEntity());
  } else {
    oldScene.AddRoot(GetEntity());
  }

  if (keepWorldPose) {
    _localPosition = _parent ? _parent->InverseTransformPoint(worldPosition) : worldPosition;
    _localRotation = glm::normalize(_parent ? glm::inverse(_parent->GetRotation()) * worldRotation : worldRotation);
    const Vector3 parentScale = _parent ? _parent->GetLossyScale() : Vector3(1.0f);
    // A world scale of 6 under a parent scale of 3 gives a local 2. An axis where the parent's
    // scale is 0 can't be divided and takes the world value.
    _localScale = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }
  // Needed even when the local pose is kept, because the world pose now hangs off a different
  // parent. The engine is told last, once links and pose are final.
  MarkDirty();
  GetEngine().OnParentChanged(GetEntity());
}

}  // namespace pelorin::engine

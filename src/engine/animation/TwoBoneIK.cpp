#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace pelorin::engine {

namespace {

constexpr float kTiny = 1e-6f;

/// Any unit vector at right angles to `u` (unit).
Vector3 AnyPerpendicular(const Vector3& u) {
  const Vector3 axis = std::abs(u.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
  return glm::normalize(glm::cross(u, axis));
}

/// The part of `v` at right angles to the unit `u`, unit length; false when `v` lies along `u`.
bool Perpendicular(const Vector3& v, const Vector3& u, Vector3& out) {
  const Vector3 p = v - u * glm::dot(v, u);
  const float length = glm::length(p);
  if (length < kTiny * std::max(1.0f, glm::length(v))) return false;
  out = p / length;
  return true;
}

/// The shortest-arc rotation that turns direction `from` onto `to` (neither need be unit).
Quaternion Between(const Vector3& from, const Vector3& to) {
  const float lf = glm::length(from), lt = glm::length(to);
  if (lf < kTiny || lt < kTiny) return IdentityRotation();
  const Vector3 a = from / lf, b = to / lt;
  const float cosine = glm::dot(a, b);
  if (cosine > 1.0f - kTiny) return IdentityRotation();
  if (cosine < -1.0f + kTiny) return glm::angleAxis(glm::pi<float>(), AnyPerpendicular(a));
  const Vector3 axis = glm::cross(a, b);
  return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace

TwoBoneIK::Joints TwoBoneIK::Solve(const Vector3& root, float upper, float lower, const Vector3& target,
                                   const Vector3& hint, const Vector3& fallback) {
  Joints joints;
  upper = std::max(upper, kTiny);
  lower = std::max(lower, kTiny);
  const Vector3 toTarget = target - root;
  const float distance = glm::length(toTarget);

  Vector3 along;
  if (distance > kTiny) {
    along = toTarget / distance;
  } else {
    const float lf = glm::length(fallback);
    along = lf > kTiny ? fallback / lf : Vector3(0, -1, 0);
  }

  // The reach the two bones can span, from folded to straight.
  const float longest = upper + lower;
  const float shortest = std::abs(upper - lower);
  const float reach = std::clamp(distance, shortest, longest);
  joints.reached = distance >= shortest && distance <= longest;

  Vector3 side;
  if (!Perpendicular(hint - root, along, side) && !Perpendicular(fallback, along, side)) side = AnyPerpendicular(along);

  // Law of cosines at the root, clamped against rounding at the two ends of the reach.
  const float cosine =
      reach > kTiny ? std::clamp((upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach), -1.0f, 1.0f)
                    : 1.0f;
  const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
  joints.elbow = root + along * (upper * cosine) + side * (upper * sine);
  joints.hand = root + along * reach;
  return joints;
}

Vector3 TwoBoneIK::Apply(Transform& upper, Transform& lower, const Transform& end, const Vector3& target,
                         const Vector3& hint, float weight) {
  const Vector3 root = upper.GetPosition();
  const Vector3 elbow = lower.GetPosition();
  const Vector3 hand = end.GetPosition();
  weight = std::clamp(weight, 0.0f, 1.0f);
  if (weight <= 0.0f) return hand;
  const float upperLength = glm::length(elbow - root);
  const float lowerLength = glm::length(hand - elbow);
  if (upperLength < kTiny || lowerLength < kTiny) return hand;

  const Vector3 goal = hand + (target - hand) * weight;
  // The posed bend is the fallback side, so a hint on the line keeps the elbow where the pose has it.
  const Vector3 posedBend = elbow - root;
  const Joints joints = Solve(root, upperLength, lowerLength, goal, hint, posedBend);

  upper.SetRotation(Between(elbow - root, joints.elbow - root) * upper.GetRotation());
  const Vector3 movedHand = end.GetPosition();
  const Vector3 movedElbow = lower.GetPosition();
  lower.SetRotation(Between(movedHand - movedElbow, joints.hand - movedElbow) * lower.GetRotation());
  return end.GetPosition();
}

}  // namespace pelorin::engine

#pragma once
// The engine's value types. GLM does the maths; these names are the vocabulary the rest of the code uses.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pelorin::engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// A colour: red, green, blue and alpha, each 0..1.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;
  Vector4 ToVector4() const { return {r, g, b, a}; }
};

/// A set of layers, one bit per layer 0..31.
using LayerMask = std::uint32_t;

inline Quaternion IdentityRotation() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

/// Rotation from Euler angles in degrees, applied z first, then x, then y (the order levels are authored in).
Quaternion EulerToQuaternion(const Vector3& degrees);
/// The inverse of EulerToQuaternion: each angle in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);

}  // namespace pelorin::engine

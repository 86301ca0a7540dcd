#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace pelorin::engine {

namespace {
float Wrap360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // fmod can hand back 360 itself for tiny negatives; keep the range half-open.
  if (wrapped >= 360.0f) wrapped -= 360.0f;
  return wrapped;
}
}  // namespace

Quaternion EulerToQuaternion(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
  const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
  const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
  return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
  // Rotation matrix of q = Ry * Rx * Rz; read the angles back out of its entries.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]
  const float sinX = -m[2][1];
  float x, y, z;
  if (std::abs(sinX) < 0.99999f) {
    x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: x is +-90 degrees and y and z turn about the same axis; put it all in y.
    x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace pelorin::engine

#pragma once
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/Math.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// Each component of a within the tolerance of b's, with both vectors in the message.
inline void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
  EXPECT_NEAR(a.y, b.y, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
  EXPECT_NEAR(a.z, b.z, tolerance) << glm::to_string(a) << " vs " << glm::to_string(b);
}

}  // namespace pelorin::testing

#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"

namespace pelorin::game {

/// An axis of movement or rotation.
enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };

/// `value` on the axis, 0 on the other two.
inline engine::Vector3 OnAxis(Axis axis, float value) {
  engine::Vector3 v(0.0f);
  switch (axis) {
    case Axis::X:
      v.x = value;
      break;
    case Axis::Y:
      v.y = value;
      break;
    case Axis::Z:
      v.z = value;
      break;
  }
  return v;
}

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::Axis, "Qorra.Common.Axis", {{"X", 0}, {"Y", 1}, {"Z", 2}});

#pragma once
#include <vector>

#include "engine/core/Transform.h"

namespace pelorin::game {

/// Helpers on a transform's direct children.
class TransformSugar {
 public:
  /// A new list of the direct children, in order.
  static std::vector<engine::Transform*> GetChildTransforms(const engine::Transform& target);
  /// The last direct child, or nullptr.
  static engine::Transform* GetLastChild(const engine::Transform& target);
  /// Destroys every direct child's entity at once (not at the end of the frame).
  static void ClearChildren(engine::Transform& target);
};

}  // namespace pelorin::game

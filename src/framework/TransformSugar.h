#pragma once
#include <vector>

#include "engine/core/Transform.h"

namespace Qorra::Utilities {

/// Helpers on a transform's direct children.
class TransformSugar {
 public:
  /// A new list of the direct children, in order.
  static std::vector<Pelorin::Transform*> GetChildTransforms(const Pelorin::Transform& target);
  /// The last direct child, or nullptr.
  static Pelorin::Transform* GetLastChild(const Pelorin::Transform& target);
  /// Destroys every direct child's entity at once (not at the end of the frame).
  static void ClearChildren(Pelorin::Transform& target);
};

}  // namespace Qorra::Utilities

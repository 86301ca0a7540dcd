#pragma once
#include "framework/SmartScript.h"

namespace Qorra {

/// A set-up helper: Install gives every collider on its entity and its active descendants a
/// PlayerColliderMark, where its entity has none yet.
class AddPlayerColliderMarkToChildrent : public Utilities::SmartScript {
 public:
  void Install();
};

}  // namespace Qorra

#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A set-up helper: Install gives every collider on its entity and its active descendants a
/// PlayerColliderMark, where its entity has none yet.
class AddPlayerColliderMarkToChildrent : public SmartScript {
 public:
  void Install();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AddPlayerColliderMarkToChildrent, "Qorra.AddPlayerColliderMarkToChildrent");

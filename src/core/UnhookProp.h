#pragma once
#include "core/GameState.h"

namespace pelorin::game {

class UnhookProp final : public GameState {
 public:
  /// May follow itself.
  bool CanRepeat() const override { return true; }
};

}  // namespace pelorin::game
